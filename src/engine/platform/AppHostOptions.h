#pragma once

// How the AppHost runs the game: in a window or offscreen, the simulated screen's size,
// density and safe-area insets, the background the frame is cleared to and the step of
// headless time.

#include <optional>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Color.h"

namespace Engine {

struct AppHostOptions {
    bool headless = false;
    // Screen size in physical pixels; unset is the default phone (412 x 860 units)
    // times the density.
    std::optional<int> width;
    std::optional<int> height;
    // Unset: the display's in a window, 1 offscreen.
    std::optional<float> density;
    SafeAreaInsets insets;
    std::string title = "Quenda";
    Color background = Color::White();
    // Seconds per frame of headless runs (and of scripts).
    float fixedStep = 1.0f / 60.0f;
    // Frames per second of the window loop while the game sets no FrameRate target.
    int targetFrameRate = 60;
};

}  // namespace Engine
