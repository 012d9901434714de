#include "PuzzleGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "game/exact/ExactSolver.h"

using Tools::LevelGen::PuzzleGenerator;

TEST(PuzzleGenerator, MakesPuzzlesWithOneSolutionThatIsTheIntendedShading) {
    PuzzleGenerator generator;
    for (int size : {5, 8, 11, 15}) {
        for (std::uint64_t k = 0; k < 10; ++k) {
            const auto puzzle = generator.Generate(size, PuzzleGenerator::DeriveSeed(42, size, k));
            if (!puzzle) continue;
            SCOPED_TRACE("size " + std::to_string(size) + " seed index " + std::to_string(k));
            ASSERT_EQ(puzzle->numbers.size(), static_cast<size_t>(size * size));
            std::set<int> values(puzzle->numbers.begin(), puzzle->numbers.end());
            EXPECT_EQ(*values.begin(), 1);
            EXPECT_LE(*values.rbegin(), size);
            Game::Exact::ExactSolver solver(size, size, puzzle->numbers);
            const auto result = solver.Solve(2);
            ASSERT_EQ(result.solutionCount, 1);
            EXPECT_EQ(result.solutions[0], puzzle->solution);
        }
    }
}

TEST(PuzzleGenerator, GivesTheSamePuzzleForTheSameSeed) {
    PuzzleGenerator a, b;
    const auto seed = PuzzleGenerator::DeriveSeed(7, 3, 11);
    const auto first = a.Generate(10, seed);
    a.Generate(9, seed + 1);  // a generator carries nothing from one puzzle to the next
    const auto again = a.Generate(10, seed);
    const auto other = b.Generate(10, seed);
    ASSERT_TRUE(first && again && other);
    EXPECT_EQ(first->numbers, again->numbers);
    EXPECT_EQ(first->numbers, other->numbers);
    const auto next = a.Generate(10, PuzzleGenerator::DeriveSeed(7, 3, 12));
    ASSERT_TRUE(next);
    EXPECT_NE(first->numbers, next->numbers);
}

TEST(PuzzleGenerator, DerivesDistinctSeedsPerStreamAndIndex) {
    std::set<std::uint64_t> seeds;
    for (std::uint64_t stream = 1; stream <= 4; ++stream)
        for (std::uint64_t index = 0; index < 500; ++index)
            seeds.insert(PuzzleGenerator::DeriveSeed(20261223, stream, index));
    EXPECT_EQ(seeds.size(), 2000u);
    EXPECT_NE(PuzzleGenerator::DeriveSeed(1, 1, 0), PuzzleGenerator::DeriveSeed(2, 1, 0));
}
