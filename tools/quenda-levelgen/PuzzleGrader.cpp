#include "PuzzleGrader.h"

#include <algorithm>
#include <chrono>

#include "game/hints/LevelBooster.h"
#include "game/solution/QuendaSolutionChecker.h"

namespace Tools::LevelGen {

namespace {

using Game::CellState;
using Game::Hints::LevelBooster;

bool Matches(const std::vector<CellState>& colors, const std::vector<std::uint8_t>& solution) {
    for (size_t i = 0; i < colors.size(); ++i)
        if ((colors[i] == CellState::Black) != (solution[i] == 1)) return false;
    return true;
}

Game::Levels::LevelConfig Level(int size, const std::vector<int>& numbers) {
    return Game::Levels::LevelConfig(0, Game::Levels::GameDifficulty::None, size, size, numbers);
}

}  // namespace

int PuzzleGrader::RuleSweeps(int size, const std::vector<int>& numbers, const std::vector<std::uint8_t>& solution,
                             bool& solved) {
    // The same order and loop as LevelBooster::TryBoost with no budget and no search; run
    // here step by step because TryBoost does not tell how many sweeps it made.
    const auto level = Level(size, numbers);
    const auto& config = LevelBooster::ResolverConfig();
    std::vector<CellState> colors(numbers.size(), CellState::White);
    for (const auto* step : LevelBooster::OneTimeSteps()) step->Execute(config, level, colors, nullptr, -1);
    int sweeps = 0;
    for (;;) {
        int made = 0;
        for (const auto* step : LevelBooster::IterativeSteps()) made += step->Execute(config, level, colors, nullptr, -1);
        if (made == 0) break;
        ++sweeps;
    }
    // The steps make only sound deductions, so their shading solves the puzzle exactly
    // when it is the unique solution.
    solved = Matches(colors, solution);
    return sweeps;
}

bool PuzzleGrader::FullRun(int size, const std::vector<int>& numbers, const std::vector<std::uint8_t>& solution,
                           double& milliseconds) {
    const auto level = Level(size, numbers);
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    std::vector<CellState> colors(numbers.size(), CellState::White);
    const auto start = std::chrono::steady_clock::now();
    LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, colors, checker, true, nullptr);
    milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return Matches(colors, solution);
}

Grade PuzzleGrader::Evaluate(const DifficultyPlan& plan, const GeneratedPuzzle& puzzle) const {
    Grade grade;
    bool rulesSolve = false;
    grade.sweeps = RuleSweeps(puzzle.size, puzzle.numbers, puzzle.solution, rulesSolve);
    grade.needsSearch = !rulesSolve;
    switch (plan.difficulty) {
        case 1:
        case 2:
            grade.accepted = rulesSolve;
            break;
        case 3:
            grade.accepted = rulesSolve && grade.sweeps >= kHardSweeps;
            break;
        default: {
            if (rulesSolve) break;
            double ms = 0;
            if (!FullRun(puzzle.size, puzzle.numbers, puzzle.solution, ms)) break;
            // A busy machine stretches single measurements; the best of three is the solver's
            // own time, so the verdict (and the collection) stays the same from run to run.
            // A first run far over the limit is no near miss: no stall that large is
            // plausible, and timing it again would hold up the whole batch of candidates.
            for (int retry = 0; retry < 2 && ms <= kHopelessFactor * kExpertBudgetMs; ++retry) {
                double again = 0;
                FullRun(puzzle.size, puzzle.numbers, puzzle.solution, again);
                ms = std::min(ms, again);
            }
            grade.solverMs = ms;
            grade.accepted = ms < kExpertBudgetMs;
            break;
        }
    }
    return grade;
}

}  // namespace Tools::LevelGen
