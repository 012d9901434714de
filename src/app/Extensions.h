#pragma once

// Small helpers used across the game.
//
//     Extensions::WithAlpha(color, 0.5f);
//     Extensions::Round(2.345f, 2);              // 2.35: midpoints away from zero
//     Extensions::HasFlagFast(buttons, PopupButtons::Cancel);

#include <cstdint>
#include <type_traits>

#include "engine/render/Color.h"
#include "engine/render/Vector2.h"

class Extensions {
public:
    Extensions() = delete;

    static Engine::Color WithAlpha(Engine::Color color, float alpha) { return color.WithAlpha(alpha); }
    static Engine::Vector2 WithX(Engine::Vector2 vector, float x) { return {x, vector.y}; }
    static std::uint8_t ToByte(bool value) { return value ? 1 : 0; }

    // Rounded to digits decimal places (0 to 15), midpoints away from zero. Other digit
    // counts are an ArgumentOutOfRangeException naming "digits".
    static float Round(float value, int digits);

    // True when every bit of flag is set in value.
    template <class E>
    static bool HasFlagFast(E value, E flag) {
        using U = std::underlying_type_t<E>;
        return (static_cast<U>(value) & static_cast<U>(flag)) == static_cast<U>(flag);
    }
};
