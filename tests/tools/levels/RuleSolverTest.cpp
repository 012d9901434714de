#include "RuleSolver.h"

#include <gtest/gtest.h>

#include "PuzzleGenerator.h"

using Tools::LevelGen::PuzzleGenerator;
using Tools::LevelGen::RuleSolver;

namespace {
constexpr std::uint8_t White = 0, Gray = 1, Black = 2;
}

TEST(RuleSolver, AppliesTheOneTimeRulesOnSmallLines) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<int> numbers;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"three equal: outer two shaded, middle kept", 3, 1, {4, 4, 4}, {Black, Gray, Black}},
        {"a cell between two equal numbers is kept", 3, 1, {5, 2, 5}, {White, Gray, White}},
        // The pair 3 3 at the start keeps one of them, so the later 3s are shaded, and the
        // cells beside a shaded cell are kept.
        {"a pair shades the same number further on", 6, 1, {3, 3, 7, 3, 8, 3}, {White, White, Gray, Black, Gray, Black}},
    };
    for (const auto& c : cases) {
        const auto outcome = RuleSolver::Run(c.width, c.height, c.numbers);
        EXPECT_EQ(outcome.colors, c.expected) << c.name;
    }
}

// The rules only make sound deductions: on many puzzles with one solution, nothing they
// shade is kept in the solution and nothing they keep is shaded in it.
TEST(RuleSolver, NeverContradictsTheUniqueSolution) {
    PuzzleGenerator generator;
    int solved = 0, total = 0;
    for (int size = 4; size <= 12; ++size) {
        for (std::uint64_t k = 0; k < 40; ++k) {
            const auto puzzle = generator.Generate(size, PuzzleGenerator::DeriveSeed(5, size, k));
            if (!puzzle) continue;
            ++total;
            const auto outcome = RuleSolver::Run(size, size, puzzle->numbers);
            bool complete = true;
            for (int i = 0; i < size * size; ++i) {
                if (outcome.colors[i] == Black) {
                    ASSERT_TRUE(puzzle->solution[i]) << "size " << size << " index " << k;
                }
                if (outcome.colors[i] == Gray) {
                    ASSERT_FALSE(puzzle->solution[i]) << "size " << size << " index " << k;
                }
                if (puzzle->solution[i] && outcome.colors[i] != Black) complete = false;
            }
            if (complete) {
                ++solved;
                EXPECT_GE(outcome.sweeps, 1);
            }
        }
    }
    EXPECT_GT(solved, total / 2) << "the rules should solve most generated puzzles";
}
