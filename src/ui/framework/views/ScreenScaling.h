#pragma once

// The one scaling rule of every canvas of the game, and the column that menus, popups
// and sheets keep to. Layout units follow a 400 x 800 portrait reference: the canvas is
// scaled so that the whole reference fits the window (the smaller of the width and
// height ratios), then kept between 0.8 and 1.5 pixels per density-independent unit.
// So a phone sees its usual layout, a small window stays readable (a 320-pixel-wide one
// is exactly the reference width), and a landscape window gets as many units as its
// height allows across its whole width, which the game screen gives to the field.
//
//     ScreenScaling::Apply(*canvasObject->AddComponent<Engine::UI::CanvasScaler>());
//     ScreenScaling::KeepInColumn(*panel);   // centred, at most ColumnMaxWidth wide

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasScaler;
class MaxWidthFitter;
}  // namespace Engine::UI

namespace Tovera::UI::Views {

class ScreenScaling {
public:
    static constexpr float ReferenceWidth = 400.0f;
    static constexpr float ReferenceHeight = 800.0f;
    static constexpr float MinimumScale = 0.8f;
    static constexpr float MaximumScale = 1.5f;
    // Widest column of menus, popups and sheets, in layout units.
    static constexpr float ColumnMaxWidth = 480.0f;

    static void Apply(Engine::UI::CanvasScaler& scaler);
    // Keeps the object's rectangle as wide as its parent less margin on each side, at
    // most maxWidth, centred.
    static Engine::UI::MaxWidthFitter& KeepInColumn(Engine::GameObject& object, float margin = 0.0f,
                                                    float maxWidth = ColumnMaxWidth);
};

}  // namespace Tovera::UI::Views
