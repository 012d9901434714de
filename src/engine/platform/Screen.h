#pragma once

// The facts of the screen the game is shown on: its size in physical pixels, its
// density (physical pixels per density-independent unit), its orientation and the safe
// area (the part free of notches, rounded corners and system bars), in pixels with the
// origin at the bottom-left corner. The platform layer sets them when the window opens
// or changes (and --window / --safe-area simulate a phone); game code only reads them.
// Until something sets them they describe a 412 x 860 portrait phone at density 1 with
// no insets, so code under test always sees a sensible screen.
//
//     Engine::Rect safe = Engine::Screen::SafeArea();
//     float dpWidth = Engine::Screen::Width() / Engine::Screen::Density();

#include "engine/render/Rect.h"
#include "engine/render/Vector2.h"

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

// Distances of the safe area from the screen's edges, in pixels.
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

class Screen {
public:
    static constexpr int DefaultWidthUnits = 412;
    static constexpr int DefaultHeightUnits = 860;

    static int Width();
    static int Height();
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static float Density();
    // Portrait when the screen is at least as tall as it is wide.
    static ScreenOrientation Orientation();
    static Rect SafeArea();
    static SafeAreaInsets Insets();
    // The screen in density-independent units.
    static Vector2 SizeInUnits();

    // Throws ArgumentOutOfRangeException for a negative size, a density that is not
    // positive, or insets that are negative or leave no room; nothing changes then.
    // A size of zero is allowed (a hidden window reports it).
    static void Set(int width, int height, float density, SafeAreaInsets insets = {});
    static void SetInsets(SafeAreaInsets insets);
    // Back to the default phone (tests use it between cases).
    static void Reset();
};

}  // namespace Engine
