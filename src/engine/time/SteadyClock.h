#pragma once

// The real clock of the running game: monotonic wall time from std::chrono::steady_clock,
// counted from the moment the clock was made.

#include <chrono>

#include "engine/time/Clock.h"

namespace Engine {

class SteadyClock : public Clock {
public:
    SteadyClock() : _origin(std::chrono::steady_clock::now()) {}

    double Now() const override;

private:
    std::chrono::steady_clock::time_point _origin;
};

}  // namespace Engine
