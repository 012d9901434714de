#pragma once

// How the AppHost runs the game: in a window or offscreen, the simulated screen's size,
// density and safe-area insets, the background the frame is cleared to and the step of
// headless time.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Color.h"

namespace Engine {

// Where the window stands on the desktop: its position and size in the desktop's window
// coordinates (the size it has when not full screen) and whether it fills the screen.
// The position is that of the window's frame (its title bar and border, where a window
// manager draws them), which is where a new window is placed: a position of the client
// area would move the window down by the title bar's height at every start.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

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
    // The desktop's name for the app, its desktop entry's ID ("com.example.Game"): the
    // window's X11 class and Wayland app ID, by which the desktop finds the entry's name
    // and icon for the window. Empty leaves SDL's default (the program's name).
    std::string appId;
    // Where the system cannot tell whether OpenGL would draw on the GPU, the command that
    // finds out (Engine::GlProbe::SelfCommand() for a program whose main() answers it),
    // its answer kept in appId's cache folder. Empty: the GL renderer is made and asked.
    std::vector<std::string> glProbeCommand;
    // A window placement to come back to (the last run's). One that no longer fits a
    // display (a smaller or missing monitor) is dropped for the default size, centred;
    // explicit width and height win over it.
    std::optional<WindowPlacement> placement;
    // A window with neither a size asked for nor a placement that fits takes a size
    // that suits the display (AppHost::FirstWindowSize) instead of the phone's; off,
    // it is the phone's, shrunk to fit a low display. A page in a browser sizes itself.
    bool fitFirstWindowToDisplay = false;
    // The smallest window the player can make, in density-independent units.
    int minimumWidthUnits = 320;
    int minimumHeightUnits = 480;
    // A packaged PNG resource shown as the window's icon; empty for none.
    std::string iconResource;
    Color background = Color::White();
    // Seconds per frame of headless runs (and of scripts).
    float fixedStep = 1.0f / 60.0f;
    // Frames per second of the window loop while the game sets no FrameRate target.
    int targetFrameRate = 60;
};

}  // namespace Engine
