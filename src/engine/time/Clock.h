#pragma once

// Where the frame loop reads the time from. The game runs on SteadyClock; tests use
// ManualClock and advance it by hand, so timed behaviour is tested without sleeping.

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since an arbitrary fixed origin; never goes backwards.
    virtual double Now() const = 0;
};

}  // namespace Engine
