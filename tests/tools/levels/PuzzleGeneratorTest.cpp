#include "PuzzleGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "puzzle/exact/ExactSolver.h"

using Tools::LevelGen::PuzzleGenerator;

TEST(PuzzleGenerator, MakesPuzzlesWithOneSolutionThatIsTheIntendedShading) {
    PuzzleGenerator generator;
    for (int size : {5, 8, 11, 15}) {
        for (std::uint64_t k = 0; k < 10; ++k) {
            const auto puzzle = generator.Generate(size, PuzzleGenerator::DeriveSeed(42, size, k));
            if (!puzzle) continue;
            SCOPED_TRACE("size " + std::to_string(size) + " seed index " + std::to_string(k));
            ASSERT_EQ(puzzle->numbers.size(), static_cast<size_t>(size * size));
            // The set is sorted, so its ends are the smallest and largest number: 1 must occur and
            // nothing may exceed the side length.
            std::set<int> values(puzzle->numbers.begin(), puzzle->numbers.end());
            EXPECT_EQ(*values.begin(), 1);
            EXPECT_LE(*values.rbegin(), size);
            using Counting = Game::Exact::ExactSolver::Counting;
            for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
                Game::Exact::ExactSolver solver(size, size, puzzle->numbers, counting);
                // Two solutions are enough to tell a unique puzzle from an ambiguous one. The
                // count is asserted first because solutions[0] may be read only when a solution
                // exists.
                const auto result = solver.Solve(2);
                ASSERT_EQ(result.solutionCount, 1) << (counting == Counting::AnyShading ? "any shading" : "needed");
                EXPECT_EQ(result.solutions[0], puzzle->solution);
            }
        }
    }
}

// Strict uniqueness needs a shading to which no cell can be added: every unshaded cell
// touches a shaded one or holds the unshaded region together.
TEST(PuzzleGenerator, ShadesSoThatNoFurtherCellCouldBeShaded) {
    PuzzleGenerator generator;
    auto connected = [](const std::vector<std::uint8_t>& shaded, int n) {
        std::vector<bool> seen(shaded.size(), false);
        std::vector<int> stack;
        int open = 0, reached = 0;
        for (size_t i = 0; i < shaded.size(); ++i)
            if (!shaded[i]) ++open;
        for (size_t i = 0; i < shaded.size() && stack.empty() && reached == 0; ++i)
            if (!shaded[i]) {
                stack.push_back(static_cast<int>(i));
                seen[i] = true;
            }
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            ++reached;
            const int x = c % n, y = c / n;
            for (const int d : {x > 0 ? c - 1 : -1, x < n - 1 ? c + 1 : -1, y > 0 ? c - n : -1, y < n - 1 ? c + n : -1})
                if (d >= 0 && !shaded[d] && !seen[d]) {
                    seen[d] = true;
                    stack.push_back(d);
                }
        }
        return reached == open;
    };
    int tried = 0;
    for (int size : {5, 9, 13}) {
        for (std::uint64_t k = 0; k < 8; ++k) {
            auto puzzle = generator.Generate(size, PuzzleGenerator::DeriveSeed(5, size, k));
            if (!puzzle) continue;
            auto shaded = puzzle->solution;
            for (int c = 0; c < size * size; ++c) {
                if (shaded[c]) continue;
                const int x = c % size, y = c / size;
                const bool touches = (x > 0 && shaded[c - 1]) || (x < size - 1 && shaded[c + 1]) || (y > 0 && shaded[c - size]) ||
                                     (y < size - 1 && shaded[c + size]);
                if (touches) continue;
                shaded[c] = 1;
                EXPECT_FALSE(connected(shaded, size)) << "size " << size << " seed index " << k << " cell " << c;
                shaded[c] = 0;
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 0);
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
        for (std::uint64_t index = 0; index < 500; ++index) seeds.insert(PuzzleGenerator::DeriveSeed(20261223, stream, index));
    EXPECT_EQ(seeds.size(), 2000u);
    EXPECT_NE(PuzzleGenerator::DeriveSeed(1, 1, 0), PuzzleGenerator::DeriveSeed(2, 1, 0));
}
