/*
 * Keeps the scaled and unscaled frame times, which move only in BeginFrame, beside a real time
 * read straight from the clock. A new time scale counts from the next BeginFrame on.
 */
#include "engine/time/Time.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/time/Clock.h"

namespace Engine {

Time::Time(const Clock& clock) : _clock(clock), _origin(clock.Now()) {}

double Time::RealtimeSinceStartup() const { return _clock.Now() - _origin; }

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw ArgumentOutOfRangeException("scale", "Time scale must be a finite, non-negative number.");
    _timeScale = scale;
}

void Time::BeginFrame(float unscaledDelta) {
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f)
        throw ArgumentOutOfRangeException("unscaledDelta", "A frame cannot last a negative or non-finite time.");
    _unscaledDeltaTime = unscaledDelta;
    // At a scale of 0.5, a 0.02 s frame adds 0.01 to _time and 0.02 to _unscaledTime.
    _deltaTime = unscaledDelta * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    ++_frameCount;
}

}  // namespace Engine
