#pragma once

// Evaluates an easing curve: Evaluate(ease, t) for t in [0, 1] gives the eased fraction,
// 0 at t = 0 and 1 at t = 1 for every curve (Back and Elastic overshoot in between).
// t outside [0, 1] is clamped.

#include <string_view>

#include "engine/tween/Ease.h"

namespace Engine {

class Easing {
public:
    static float Evaluate(Ease ease, float t);
    static std::string_view Name(Ease ease);
};

}  // namespace Engine
