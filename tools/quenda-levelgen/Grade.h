#pragma once

// What PuzzleGrader found out about one puzzle for one difficulty.

namespace Tools::LevelGen {

struct Grade {
    bool accepted = false;
    int sweeps = 0;            // iterative sweeps of the rule-based steps that made progress
    bool needsSearch = false;  // the rules alone did not solve it
    double solverMs = 0;       // the hint solver's whole run, when measured
};

}  // namespace Tools::LevelGen
