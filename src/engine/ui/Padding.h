#pragma once

// Space kept free inside a layout group's rectangle, in layout units.

namespace Engine::UI {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Padding All(float v) { return {v, v, v, v}; }
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

}  // namespace Engine::UI
