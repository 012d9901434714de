#pragma once

// Named anchor shapes, so view-building code reads like the layout it makes:
// RectTransform::Of(panel).Set(AnchorPreset::TopStretch, {0, 56}) is a 56-unit bar across
// the top of its parent. Fixed presets put the pivot on the anchor point; stretched
// axes use the pivot's middle.

namespace Engine::UI {

enum class AnchorPreset {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    Center,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    TopStretch,
    MiddleStretch,
    BottomStretch,  // full width, one height
    LeftStretch,
    CenterStretch,
    RightStretch,  // full height, one width
    StretchAll,
};

}  // namespace Engine::UI
