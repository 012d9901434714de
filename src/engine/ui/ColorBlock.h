#pragma once

// The tints a selectable's target graphic takes in each state, multiplied by
// ColorMultiplier, and how long the fade between them takes (unscaled seconds).

#include "engine/render/Color.h"

namespace Engine::UI {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

}  // namespace Engine::UI
