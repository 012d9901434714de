#include "PuzzleGrader.h"

#include "RuleSolver.h"

namespace Tools::LevelGen {

namespace {

bool Matches(const std::vector<std::uint8_t>& colors, const std::vector<std::uint8_t>& solution) {
    for (size_t i = 0; i < colors.size(); ++i)
        if ((colors[i] == 2) != (solution[i] == 1)) return false;
    return true;
}

}  // namespace

Grade PuzzleGrader::Evaluate(const DifficultyPlan& plan, const GeneratedPuzzle& puzzle) {
    Grade grade;
    const auto outcome = RuleSolver::Run(puzzle.size, puzzle.size, puzzle.numbers);
    grade.sweeps = outcome.sweeps;
    // The rules make only sound deductions, so their shading is the unique solution exactly
    // when it solves the puzzle.
    const bool rulesSolve = Matches(outcome.colors, puzzle.solution);
    grade.needsSearch = !rulesSolve;
    switch (plan.difficulty) {
        case 1:
        case 2:
            grade.accepted = rulesSolve;
            break;
        case 3:
            grade.accepted = rulesSolve && outcome.sweeps >= kHardSweeps;
            break;
        default:
            grade.accepted = rulesSolve && outcome.sweeps >= kHardSweeps;
            break;
    }
    return grade;
}

}  // namespace Tools::LevelGen
