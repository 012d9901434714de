#include "PuzzleGrader.h"

#include <gtest/gtest.h>

#include "PuzzleGenerator.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

using namespace Tools::LevelGen;

namespace {

const DifficultyPlan kEasy{"easy", 1, {5, 6}, 1};
const DifficultyPlan kHard{"hard", 3, {9, 10}, 1};
const DifficultyPlan kExpert{"expert", 4, {11, 12, 13, 14, 15}, 1};

}  // namespace

// Over many generated puzzles every verdict follows the rules of its difficulty, and each
// kind of verdict occurs, so none of the branches is dead.
TEST(PuzzleGrader, AcceptsExactlyWhatEachDifficultyAsksFor) {
    const PuzzleGrader grader;
    PuzzleGenerator generator;
    int easyYes = 0, easyNo = 0, hardYes = 0, hardNo = 0, expertYes = 0;
    for (std::uint64_t k = 0; k < 300; ++k) {
        const int size = 9 + static_cast<int>(k % 3);
        const auto puzzle = generator.Generate(size, PuzzleGenerator::DeriveSeed(77, size, k));
        if (!puzzle) continue;
        bool rulesSolve = false;
        const int sweeps = PuzzleGrader::RuleSweeps(size, puzzle->numbers, puzzle->solution, rulesSolve);

        const Grade easy = grader.Evaluate(kEasy, *puzzle);
        EXPECT_EQ(easy.accepted, rulesSolve);
        EXPECT_EQ(easy.needsSearch, !rulesSolve);
        EXPECT_EQ(easy.sweeps, sweeps);
        (easy.accepted ? easyYes : easyNo)++;

        const Grade hard = grader.Evaluate(kHard, *puzzle);
        EXPECT_EQ(hard.accepted, rulesSolve && sweeps >= PuzzleGrader::kHardSweeps);
        (hard.accepted ? hardYes : hardNo)++;

        const Grade expert = grader.Evaluate(kExpert, *puzzle);
        if (expert.accepted) {
            ++expertYes;
            EXPECT_TRUE(expert.needsSearch);
            std::int64_t work = 0;
            EXPECT_TRUE(PuzzleGrader::FullRun(size, puzzle->numbers, puzzle->solution, work));
            EXPECT_EQ(work, expert.searchWork);
            EXPECT_LT(expert.searchWork, PuzzleGrader::kExpertSearchWork);
        } else if (!rulesSolve) {
            // Rejected although the rules are stuck: the search ran out of work or ended on
            // another field.
            const auto level = Game::Levels::LevelConfig(0, Game::Levels::GameDifficulty::None, size, size, puzzle->numbers);
            std::vector<Game::CellState> field(puzzle->numbers.size(), Game::CellState::White);
            Game::Hints::LevelBooster::BoostReport report;
            Game::Hints::LevelBooster::TryBoost(Game::Hints::LevelBooster::ResolverConfig(), level, field,
                                                Game::SolutionChecker::QuendaSolutionChecker(), true, nullptr, &report,
                                                PuzzleGrader::kExpertSearchWork);
            bool reached = true;
            for (size_t i = 0; i < field.size(); ++i)
                reached &= (field[i] == Game::CellState::Black) == (puzzle->solution[i] == 1);
            EXPECT_TRUE(report.budgetSpent || !reached);
        }
    }
    EXPECT_GT(easyYes, 0);
    EXPECT_GT(easyNo, 0);
    EXPECT_GT(hardYes, 0);
    EXPECT_GT(hardNo, 0);
    EXPECT_GT(expertYes, 0);
}

TEST(PuzzleGrader, RuleSweepsSolveAFieldTheRulesFinishAtOnce) {
    // A single cell: nothing to shade, so the empty field is already the solution.
    bool solved = false;
    EXPECT_EQ(PuzzleGrader::RuleSweeps(1, {1}, {0}, solved), 0);
    EXPECT_TRUE(solved);
    // A wrong "solution" is reported as not reached.
    EXPECT_EQ(PuzzleGrader::RuleSweeps(1, {1}, {1}, solved), 0);
    EXPECT_FALSE(solved);
}
