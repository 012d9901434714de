#pragma once

// Sizes its element to its content on either axis: the preferred size of its layout
// group or label (see LayoutUtility). A wrapping label fitted only vertically keeps its
// width and takes the height its wrapped lines need. Applied by every layout pass, so a
// label's background grows with its text.

#include "engine/scene/LayoutVersion.h"
#include "engine/ui/LayoutSelfController.h"

namespace Engine::UI {

class ContentSizeFitter : public LayoutSelfController {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetFit(FitMode horizontal, FitMode vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
        LayoutVersion::Bump();
    }

    void Apply() override;

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace Engine::UI
