/*
 * Moves a hand-driven clock forward, checking the step first so that a rejected one leaves the
 * time unchanged.
 */
#include "engine/time/ManualClock.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace Engine {

void ManualClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0)
        throw ArgumentOutOfRangeException("seconds", "A clock can only be advanced by a finite, non-negative step.");
    _now += seconds;
}

}  // namespace Engine
