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
// The solver keeps nothing between calls. The search can take exponential time, so it
// runs only when the rules are stuck and the caller allows it, and TryBoost gives it a
// budget of work (SearchBudget units, the same on every machine). When the budget is
// spent, the exact solver's unique solution gives one cell instead (recorded under
// SolverRule::Solution), so a hint never takes long whatever the puzzle.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "puzzle/hints/HintConfig.h"
#include "puzzle/hints/SolverStep.h"
#include "puzzle/hints/SolverStepData.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/solution/CellIndexSet.h"
#include "puzzle/solution/CellState.h"
#include "puzzle/solution/IQuendaSolutionChecker.h"

namespace Game::Hints {

class LevelBooster {
public:
    LevelBooster() = delete;

    // The pair search's work, in units that track its time on any machine: one per
    // candidate pair it looks at for the next choice, and one per cell of every field it
    // hands to the checker. A budget of -1 means no limit.
    struct SearchWork {
        std::int64_t budget = -1;
        std::int64_t spent = 0;
        bool exhausted = false;  // the search stopped because the budget was used up
    };

    // What one TryBoost run did besides the rules.
    struct BoostReport {
        int searchCells = 0;          // cells the pair search shaded
        int solutionCells = 0;        // cells taken from the exact solver's solution (0 or 1)
        std::int64_t searchWork = 0;  // work the pair search spent (0 when it did not run)
        bool budgetSpent = false;     // the pair search ran out of budget
    };

    // The pair search's budget in a TryBoost run. The search looks each level's open pair
    // up once and hands the checker only fields whose pairs are all closed and that keep
    // no number twice beside a kept cell, so a unit costs 0.3 to 4 ns: a spent budget,
    // the exact solver's cell after it included, takes 0.1 to 0.8 ms on the hardest
    // positions measured up to 30 x 30 (bench/exact, bench/levels). The level generator
    // accepts an expert puzzle only when its search needs at most half of it.
    static constexpr std::int64_t SearchBudget = 400000;

    static std::span<const SolverStep* const> OneTimeSteps();
    static std::span<const SolverStep* const> IterativeSteps();
    // Solves as far as the rules go: TargetTotalPasses and every minimum -1, the rest 0.
    static const HintConfig& ResolverConfig();

    // Returns the number of deductions made (rule deductions, search cells and a cell from
    // the solution). ioColors is changed in place; stepsOut, when given, receives one entry
    // per marked cell in marking order, each with the rule that made it. reportOut, when
    // given, says what the search did; searchBudget limits its work (-1: none).
    // ArgumentOutOfRangeException ("targetPasses") when TargetTotalPasses is 0 or below -1.
    static int TryBoost(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                        const SolutionChecker::IQuendaSolutionChecker& solutionChecker, bool bruteForceEnabled,
                        std::vector<SolverStepData>* stepsOut, BoostReport* reportOut = nullptr,
                        std::int64_t searchBudget = SearchBudget);

    // The cells to shade that, with ioColors, make a field the checker accepts; none when
    // the search finds nothing. ioColors is not changed. Without a SearchWork there is no
    // limit; with one, its budget bounds the search and it receives the work spent.
    static std::optional<CellIndexSet> BruteForceSolutionSearch(std::span<const int> fieldData,
                                                                std::span<const CellState> ioColors, int width, int height,
                                                                const SolutionChecker::IQuendaSolutionChecker& solutionChecker);
    static std::optional<CellIndexSet> BruteForceSolutionSearch(std::span<const int> fieldData,
                                                                std::span<const CellState> ioColors, int width, int height,
                                                                const SolutionChecker::IQuendaSolutionChecker& solutionChecker,
                                                                SearchWork& work);

    // One cell that the puzzle's unique solution decides and ioColors leaves White: a cell
    // next to a decided one where there is such a cell, a shaded one before a kept one,
    // else the first in index order. Its state is Black or Gray. None when the puzzle has
    // not exactly one solution (counting needed shading, ExactSolver), when ioColors
    // contradicts it, or when nothing is left.
    static std::optional<SolverStepData> CellFromSolution(const Levels::LevelConfig& level, std::span<const CellState> ioColors);

    // Appends every pair of White cells with the same number in a row (rows top to bottom,
    // earlier cell first), then in a column (columns left to right, upper cell first).
    static void FindAllUnmarkedPairs(std::span<const int> fieldData, std::span<const CellState> ioColors, int width, int height,
                                     std::vector<std::pair<int, int>>& output);

private:
    // chosen holds one byte per cell, 1 for a cell the search has chosen.
    static bool CanBeMarked(int cell, std::span<const CellState> ioColors, std::span<const std::uint8_t> chosen, int width,
                            int height);
};

}  // namespace Game::Hints
