#include "app/Extensions.h"

#include <cmath>

#include "engine/core/Exceptions.h"

float Extensions::Round(float value, int digits) {
    if (digits < 0 || digits > 15)
        throw Engine::ArgumentOutOfRangeException("digits", "Rounding digits must be between 0 and 15, inclusive.");
    const double scale = std::pow(10.0, digits);
    // std::round already takes midpoints away from zero; working in double keeps the
    // float's own value (2.675f is 2.67499995..., so it rounds down, as it should).
    return static_cast<float>(std::round(static_cast<double>(value) * scale) / scale);
}
