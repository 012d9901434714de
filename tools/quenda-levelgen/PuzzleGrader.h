#pragma once

// Decides whether a generated puzzle fits a difficulty, from its size and from how the
// rule-based solving steps get from an empty field to the solution:
//   easy, medium  the rules alone solve it;
//   hard          the rules alone solve it in at least kHardSweeps iterative sweeps
//                 (a typical medium puzzle needs 2 or 3, rarely more than 4);
//   expert        the hint solver (rules, then search) reaches the unique solution within
//                 kExpertBudgetMs, and the puzzle needs the search or kHardSweeps sweeps.
// A sweep is one round of the iterative steps that decides at least one cell.

#include "LevelGenerator.h"

namespace Tools::LevelGen {

class PuzzleGrader {
public:
    static constexpr int kHardSweeps = 5;
    // Half of a 60 Hz frame, so a hint never freezes the game even on a slower machine.
    static constexpr double kExpertBudgetMs = 8.0;

    Grade Evaluate(const DifficultyPlan& plan, const GeneratedPuzzle& puzzle);
};

}  // namespace Tools::LevelGen
