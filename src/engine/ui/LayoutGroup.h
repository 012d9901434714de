#pragma once

// Base of the components that place their children: padding, where the block of
// children sits when it does not fill the rectangle (ChildAlignment), the children that
// take part (active ones without LayoutElement::IgnoreLayout) and the size the group
// would like for them. The UiSystem arranges every group each frame; call
// LayoutRebuilder::ForceRebuildLayoutImmediate to have positions at once (before reading
// a child's rectangle in the same frame).

#include <vector>

#include "engine/render/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Padding.h"

namespace Engine::UI {

class RectTransform;

class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) {
        _padding = padding;
        LayoutVersion::Bump();
    }
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) {
        _childAlignment = alignment;
        LayoutVersion::Bump();
    }

    // Places the children inside the group's current rectangle.
    virtual void ArrangeChildren() = 0;
    // The size that fits the children (padding included).
    virtual Vector2 PreferredSize() const = 0;

    std::vector<RectTransform*> LayoutChildren() const;

protected:
    // Where a block of this size starts along an axis of the available length (from the
    // left or the top edge).
    float StartOffset(bool horizontal, float available, float required) const;

private:
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
};

}  // namespace Engine::UI
