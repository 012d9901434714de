#pragma once

// Decides whether a generated puzzle fits a difficulty, from its size and from how the
// game's hint solver gets from an empty field to the solution:
//   easy, medium  the rule-based steps alone solve it;
//   hard          the rule-based steps alone solve it in at least kHardSweeps iterative
//                 sweeps (a typical medium puzzle needs 2 or 3, rarely more than 4);
//   expert        the rules alone get stuck, and the hint solver (rules, then search)
//                 reaches the unique solution within kExpertBudgetMs (best of three
//                 timings; one is enough when it is over kHopelessFactor budgets).
// A sweep is one round of the iterative steps (mark remaining, eliminate isolations)
// that decides at least one cell: the number of times a player has to go round the
// field again with what the last round taught.

#include <cstdint>
#include <vector>

#include "DifficultyPlan.h"
#include "GeneratedPuzzle.h"
#include "Grade.h"

namespace Tools::LevelGen {

class PuzzleGrader {
public:
    static constexpr int kHardSweeps = 5;
    // Half of a 60 Hz frame, so a hint never freezes the game even on a slower machine.
    static constexpr double kExpertBudgetMs = 8.0;
    // A first run over this many budgets is rejected without the two repeat timings.
    static constexpr double kHopelessFactor = 4.0;

    // Thread-safe: the solver keeps its work buffers per thread.
    Grade Evaluate(const DifficultyPlan& plan, const GeneratedPuzzle& puzzle) const;

    // The iterative sweeps that made progress, and whether the rules alone reached the
    // solution, exactly as the hint solver runs its steps with no budget.
    static int RuleSweeps(int size, const std::vector<int>& numbers, const std::vector<std::uint8_t>& solution,
                          bool& solved);

    // The hint solver's whole run from an empty field (search allowed): whether it reached
    // the solution, and how long it took.
    static bool FullRun(int size, const std::vector<int>& numbers, const std::vector<std::uint8_t>& solution,
                        double& milliseconds);
};

}  // namespace Tools::LevelGen
