#pragma once

// The shared half of HorizontalLayoutGroup and VerticalLayoutGroup: children one after
// another along an axis, Spacing apart, inside the padding. By default each child keeps
// its own size; with ControlChildSize a child takes its preferred size (LayoutElement,
// label text, nested group), and with ChildForceExpand the children also share the
// spare length equally (along the axis) or fill the group (across it).

#include "engine/scene/LayoutVersion.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        LayoutVersion::Bump();
    }
    bool ControlChildWidth() const { return _controlWidth; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
        LayoutVersion::Bump();
    }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
        LayoutVersion::Bump();
    }

    void ArrangeChildren() override;
    Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(bool horizontal) : _horizontal(horizontal) {}

private:
    Vector2 ChildSize(RectTransform& child) const;

    bool _horizontal;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

}  // namespace Engine::UI
