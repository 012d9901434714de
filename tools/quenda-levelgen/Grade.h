#pragma once

// What PuzzleGrader found out about one puzzle for one difficulty.

#include <cstdint>

namespace Tools::LevelGen {

struct Grade {
    bool accepted = false;
    int sweeps = 0;               // iterative sweeps of the rule-based steps that made progress
    bool needsSearch = false;     // the rules alone did not solve it
    std::int64_t searchWork = 0;  // the pair search's work in the hint solver's run, when run
};

}  // namespace Tools::LevelGen
