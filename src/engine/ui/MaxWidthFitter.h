#pragma once

// Keeps its element as wide as its parent less a margin on each side, but never wider
// than a maximum, centred: a column of controls that fills a phone's width and stays
// of comfortable width in a wide window. Only the horizontal placement is touched; the
// vertical anchors and size stay as the view set them.
//
//     RectTransform::Of(*column).Set(AnchorPreset::StretchAll);
//     column->AddComponent<Engine::UI::MaxWidthFitter>()->Set(480, 0);

#include "engine/ui/LayoutSelfController.h"

namespace Engine::UI {

class MaxWidthFitter : public LayoutSelfController {
public:
    float MaxWidth() const { return _maxWidth; }
    float Margin() const { return _margin; }
    // Throws ArgumentOutOfRangeException for a maximum that is not positive or a
    // negative margin.
    void Set(float maxWidth, float margin);

    void Apply() override;

private:
    float _maxWidth = 480.0f;
    float _margin = 0.0f;
};

}  // namespace Engine::UI
