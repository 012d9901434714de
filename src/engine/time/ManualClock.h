#pragma once

// A clock that moves only when told to. Runtime::Tick(dt) advances it by dt before
// running the frame, so a test drives the whole engine with exact, repeatable steps.

#include "engine/time/Clock.h"

namespace Engine {

class ManualClock : public Clock {
public:
    explicit ManualClock(double start = 0.0) : _now(start) {}

    double Now() const override { return _now; }

    // Moves the clock forward; a negative or non-finite step throws
    // ArgumentOutOfRangeException, since a clock never runs backwards.
    void Advance(double seconds);

private:
    double _now;
};

}  // namespace Engine
