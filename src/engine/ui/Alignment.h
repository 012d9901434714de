#pragma once

// Where content sits inside a rectangle: text in a label, children in a layout group.

namespace Engine::UI {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along each axis (x from the left, y from the top): the column and the row
// of the alignment in the three-by-three order above, halved.
inline float HorizontalFraction(Alignment a) {
    const int column = static_cast<int>(a) % 3;
    return static_cast<float>(column) * 0.5f;
}
inline float VerticalFraction(Alignment a) {
    const int row = static_cast<int>(a) / 3;
    return static_cast<float>(row) * 0.5f;
}

enum class TextOverflow {
    Overflow,  // draw past the rectangle
    Truncate,  // drop what does not fit
    Ellipsis,  // drop what does not fit and end the last line with "…"
};

}  // namespace Engine::UI
