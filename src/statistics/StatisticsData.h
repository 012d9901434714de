#pragma once

// The player's record in one difficulty, as the statistics window and the win screen
// show it. The time and click figures stay zero while no game of the difficulty was won.

#include <chrono>
#include <cmath>

namespace Statistics {

class StatisticsData {
public:
    using Seconds = std::chrono::duration<double>;

    // Games that ended, won or abandoned.
    int GamesStarted = 0;
    int GamesWon = 0;
    // GamesWon / GamesStarted, between 0 and 1; 0 while GamesStarted is 0.
    float WinRate = 0.0f;
    Seconds BestTime{};
    Seconds AvgTime{};
    int MinClicks = 0;
    // The mean clicks, rounded to the nearest whole number; a mean exactly halfway goes
    // to the even neighbour (2.5 gives 2, 3.5 gives 4).
    int AvgClicks = 0;

    bool IsEmpty() const noexcept { return GamesStarted == 0; }

    // Rounds to the nearest integer, halfway values to the even one.
    static int RoundHalfToEven(float value) {
        const float floor = std::floor(value);
        const float rest = value - floor;
        float rounded = floor;
        if (rest > 0.5f || (rest == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) rounded = floor + 1.0f;
        return static_cast<int>(rounded);
    }
};

}  // namespace Statistics
