#pragma once

// Overrides what layout groups and size fitters take as an element's size: a preferred
// width or height (negative leaves the element's own answer), or IgnoreLayout to keep
// the element out of its parent's group altogether (a badge placed by hand).

#include "engine/scene/Component.h"

namespace Engine::UI {

class LayoutElement : public Component {
public:
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

private:
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    bool _ignoreLayout = false;
};

}  // namespace Engine::UI
