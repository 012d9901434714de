#pragma once

// Overrides what layout groups and size fitters take as an element's size: a preferred
// width or height (negative leaves the element's own answer), or IgnoreLayout to keep
// the element out of its parent's group altogether (a badge placed by hand). A height
// made for a line of text can follow the player's text size (the canvas's text scale),
// so that the row grows with its text instead of squeezing it.

#include "engine/scene/Component.h"
#include "engine/scene/LayoutVersion.h"

namespace Engine::UI {

class LayoutElement : public Component {
public:
    float PreferredWidth() const { return _preferredWidth; }
    // Times the canvas's text scale when it follows it (a negative one stays as it is).
    float PreferredHeight() const;
    void SetPreferredWidth(float width) {
        _preferredWidth = width;
        LayoutVersion::Bump();
    }
    void SetPreferredHeight(float height) {
        _preferredHeight = height;
        LayoutVersion::Bump();
    }
    bool HeightFollowsTextScale() const { return _heightFollowsText; }
    void SetHeightFollowsTextScale(bool follows) {
        _heightFollowsText = follows;
        LayoutVersion::Bump();
    }
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) {
        _ignoreLayout = ignore;
        LayoutVersion::Bump();
    }

private:
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    bool _heightFollowsText = false;
    bool _ignoreLayout = false;
};

}  // namespace Engine::UI
