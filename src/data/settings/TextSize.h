#pragma once

// The text sizes a player can choose, as percentages of the size every screen was
// designed at: a few steps rather than a free number, so that each one is a layout the
// screens are tested at. Ctrl+plus and Ctrl+minus walk the steps; a stored value that is
// not a step (an older build's, a hand edit) reads as the nearest one.
//
//     int next = Data::TextSize::Larger(settings.TextSize());   // 100 -> 115
//     ui.SetTextScale(Data::TextSize::Scale(next));             // 1.15

#include <array>

namespace Data {

class TextSize {
public:
    TextSize() = delete;

    static constexpr int Normal = 100;
    static constexpr std::array<int, 5> Steps = {85, 100, 115, 130, 150};
    static constexpr int Largest = Steps.back();

    // The step nearest to percent (the smaller of two as near).
    static int Nearest(int percent);
    // The next step up or down from percent's nearest, or that one at either end.
    static int Larger(int percent);
    static int Smaller(int percent);
    static float Scale(int percent) { return static_cast<float>(Nearest(percent)) / 100.0f; }
    // The language table's key naming the step ("options.text_size.large").
    static const char* NameKey(int percent);
};

}  // namespace Data
