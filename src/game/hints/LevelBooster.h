#pragma once

// The hint solver. TryBoost runs the solving rules over the solver's own field the way a
// person would: first the one-time steps (ABA, AAA, ABAA, triple corners, double corners),
// then the iterative steps (mark remaining, eliminate isolations) in sweeps while they make
// progress, and records every decision as a SolverStepData. When the rules are stuck and
// the caller allows it, a depth-first search shades one cell of each repeated pair until
// the checker accepts the field, and its cells are recorded as separate Black steps.
//
//     std::vector<Game::CellState> field(level.CellCount(), Game::CellState::White);
//     std::vector<Game::Hints::SolverStepData> steps;
//     int made = LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, &steps);
//
// The solver keeps nothing between calls. The search can take exponential time; it runs
// only when the rules are stuck and the caller allows it.

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/hints/HintConfig.h"
#include "game/hints/SolverStep.h"
#include "game/hints/SolverStepData.h"
#include "game/solution/CellIndexSet.h"
#include "game/solution/CellState.h"
#include "game/solution/IQuendaSolutionChecker.h"
#include "levels/records/LevelConfig.h"

namespace Game::Hints {

class LevelBooster {
public:
    LevelBooster() = delete;

    static std::span<const SolverStep* const> OneTimeSteps();
    static std::span<const SolverStep* const> IterativeSteps();
    // Solves as far as the rules go: TargetTotalPasses and every minimum -1, the rest 0.
    static const HintConfig& ResolverConfig();

    // Returns the number of deductions made (rule deductions plus search cells). ioColors
    // is changed in place; stepsOut, when given, receives one entry per marked cell in
    // marking order. searchCellsOut, when given, receives how many of the deductions the
    // search added (0 when it did not run or found nothing).
    // ArgumentOutOfRangeException ("targetPasses") when TargetTotalPasses is 0 or below -1.
    static int TryBoost(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                        const SolutionChecker::IQuendaSolutionChecker& solutionChecker, bool bruteForceEnabled,
                        std::vector<SolverStepData>* stepsOut, int* searchCellsOut = nullptr);

    // The cells to shade that, with ioColors, make a field the checker accepts; none when
    // the search finds nothing. ioColors is not changed.
    static std::optional<CellIndexSet> BruteForceSolutionSearch(
        std::span<const int> fieldData, std::span<const CellState> ioColors, int width, int height,
        const SolutionChecker::IQuendaSolutionChecker& solutionChecker);

    // Appends every pair of White cells with the same number in a row (rows top to bottom,
    // earlier cell first), then in a column (columns left to right, upper cell first).
    static void FindAllUnmarkedPairs(std::span<const int> fieldData, std::span<const CellState> ioColors, int width,
                                     int height, std::vector<std::pair<int, int>>& output);

private:
    static bool CanBeMarked(int cell, std::span<const CellState> ioColors, const CellIndexSet& chosen, int width,
                            int height);
};

}  // namespace Game::Hints
