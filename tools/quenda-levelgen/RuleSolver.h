#pragma once

// The rule-based solving steps as the game's hint solver runs them with no budget, on a
// field of bytes (0 = white, 1 = kept, 2 = shaded), counting the iterative sweeps. The
// generator grades puzzles with it: a sweep is one round of "shade what a kept number
// repeats" and "keep what would cut the field", and a puzzle that needs many sweeps makes
// the player chain many deductions.

#include <cstdint>
#include <vector>

namespace Tools::LevelGen {

class RuleSolver {
public:
    struct Outcome {
        std::vector<std::uint8_t> colors;  // final field
        int oneTimeDeductions = 0;
        int iterativeDeductions = 0;
        int sweeps = 0;                    // iterative sweeps that made progress
    };

    static Outcome Run(int width, int height, const std::vector<int>& numbers);
};

}  // namespace Tools::LevelGen
