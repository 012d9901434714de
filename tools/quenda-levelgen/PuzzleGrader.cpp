#include "PuzzleGrader.h"

#include "puzzle/hints/LevelBooster.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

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

int PuzzleGrader::RuleSweeps(int size, const std::vector<int>& numbers, const std::vector<std::uint8_t>& solution, bool& solved) {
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
                           std::int64_t& searchWork) {
    const auto level = Level(size, numbers);
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    std::vector<CellState> colors(numbers.size(), CellState::White);
    LevelBooster::BoostReport report;
    LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, colors, checker, true, nullptr, &report, kExpertSearchWork);
    searchWork = report.searchWork;
    // A cell from the solution after the budget ran out is no success of the search.
    return !report.budgetSpent && Matches(colors, solution);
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
            std::int64_t work = 0;
            grade.accepted = FullRun(puzzle.size, puzzle.numbers, puzzle.solution, work);
            grade.searchWork = work;
            break;
        }
    }
    return grade;
}

}  // namespace Tools::LevelGen
