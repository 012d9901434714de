#include "engine/platform/Screen.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

struct State {
    int width = Screen::DefaultWidthUnits;
    int height = Screen::DefaultHeightUnits;
    float density = 1.0f;
    SafeAreaInsets insets;
};

// Built on the first call, so code running during static initialisation already sees the defaults.
State& Current() {
    static State state;
    return state;
}

void Check(int width, int height, float density, SafeAreaInsets insets) {
    if (width < 0) throw ArgumentOutOfRangeException("width", "The screen's width cannot be negative.");
    if (height < 0) throw ArgumentOutOfRangeException("height", "The screen's height cannot be negative.");
    if (!(density > 0) || !std::isfinite(density))
        throw ArgumentOutOfRangeException("density", "The screen's density must be positive.");
    for (float v : {insets.left, insets.top, insets.right, insets.bottom})
        if (!(v >= 0) || !std::isfinite(v)) throw ArgumentOutOfRangeException("insets", "Safe-area insets cannot be negative.");
    if (width > 0 && insets.left + insets.right >= width)
        throw ArgumentOutOfRangeException("insets", "The left and right insets leave no room on the screen.");
    if (height > 0 && insets.top + insets.bottom >= height)
        throw ArgumentOutOfRangeException("insets", "The top and bottom insets leave no room on the screen.");
}

}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }
float Screen::Density() { return Current().density; }

ScreenOrientation Screen::Orientation() {
    return Height() >= Width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

Rect Screen::SafeArea() {
    const State& s = Current();
    // With no size, subtracting the insets would give a negative rectangle.
    if (s.width == 0 || s.height == 0) return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    // y counts up from the bottom edge, so it starts at the bottom inset: 412 x 860 with top 40
    // and bottom 20 gives {0, 20, 412, 800}.
    return {s.insets.left, s.insets.bottom, s.width - s.insets.left - s.insets.right, s.height - s.insets.top - s.insets.bottom};
}

SafeAreaInsets Screen::Insets() { return Current().insets; }

Vector2 Screen::SizeInUnits() { return Size() / Density(); }

// Left-out insets become zero, so a resize that should keep them must pass Insets() again.
void Screen::Set(int width, int height, float density, SafeAreaInsets insets) {
    Check(width, height, density, insets);
    Current() = {width, height, density, insets};
}

void Screen::SetInsets(SafeAreaInsets insets) {
    Check(Width(), Height(), Density(), insets);
    Current().insets = insets;
}

void Screen::Reset() { Current() = State{}; }

}  // namespace Engine
