#pragma once

// Decides whether a generated puzzle fits a difficulty, from its size and from how the
// game's hint solver gets from an empty field to the solution:
//   easy, medium  the rule-based steps alone solve it;
//   hard          the rule-based steps alone solve it in at least kHardSweeps iterative
//                 sweeps (a typical medium puzzle needs 2 or 3, rarely more than 4);
//   expert        the rules alone get stuck, and the hint solver (rules, then the pair
//                 search) reaches the unique solution within kExpertSearchWork units of
//                 search work (LevelBooster::SearchWork), a count and not a time, so a
//                 seed gives the same collection on any machine under any load.
// A sweep is one round of the iterative steps (mark remaining, eliminate isolations)
// that decides at least one cell: the number of times a player has to go round the
// field again with what the last round taught.

#include <cstdint>
#include <vector>

#include "DifficultyPlan.h"
#include "GeneratedPuzzle.h"
#include "Grade.h"
#include "puzzle/hints/LevelBooster.h"

namespace Tools::LevelGen {

class PuzzleGrader {
public:
    static constexpr int kHardSweeps = 5;
    // Half of the game's search budget, so a hint on a shipped puzzle stays well away from
    // the point where the game falls back on the exact solver's solution.
    static constexpr std::int64_t kExpertSearchWork = Game::Hints::LevelBooster::SearchBudget / 2;

    // Thread-safe: the solver keeps its work buffers per thread.
    Grade Evaluate(const DifficultyPlan& plan, const GeneratedPuzzle& puzzle) const;

    // The iterative sweeps that made progress, and whether the rules alone reached the
    // solution, exactly as the hint solver runs its steps with no budget.
    static int RuleSweeps(int size, const std::vector<int>& numbers, const std::vector<std::uint8_t>& solution, bool& solved);

    // The hint solver's whole run from an empty field (search allowed, at most
    // kExpertSearchWork of it): whether it reached the solution, and the search work spent
    // (kExpertSearchWork when it ran out).
    static bool FullRun(int size, const std::vector<int>& numbers, const std::vector<std::uint8_t>& solution,
                        std::int64_t& searchWork);
};

}  // namespace Tools::LevelGen
