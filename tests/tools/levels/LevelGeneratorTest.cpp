#include "LevelGenerator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <sstream>

#include "CanonicalForm.h"
#include "PuzzleGrader.h"

using namespace Tools::LevelGen;

namespace {

LevelTable RunOnce(const DifficultyPlan& plan, int threads, DifficultyReport& report) {
    const PuzzleGrader grader;
    std::ostringstream progress;
    LevelGenerator generator(
        20261223, threads, [&](const DifficultyPlan& d, const GeneratedPuzzle& p) { return grader.Evaluate(d, p); }, progress);
    auto table = generator.Run(plan, report);
    EXPECT_NE(progress.str().find(plan.name), std::string::npos) << "no progress line";
    return table;
}

// Symmetric or renamed puzzles share a key and collapse in the set, so a set as large as the table
// proves that its rows are distinct.
std::set<std::string> Keys(const LevelTable& table) {
    std::set<std::string> keys;
    for (const auto& row : table.rows) keys.insert(CanonicalForm::Of(row.width, row.height, row.numbers));
    return keys;
}

}  // namespace

TEST(LevelGenerator, MakesTheSameTableWhateverTheNumberOfThreads) {
    const DifficultyPlan plan{"hard", 3, {9, 10}, 24};
    DifficultyReport one, many;
    const auto a = RunOnce(plan, 1, one);
    const auto b = RunOnce(plan, 6, many);
    ASSERT_EQ(a.rows.size(), 24u);
    ASSERT_EQ(b.rows.size(), 24u);
    // Rows are compared by position, so their order may not depend on which thread finishes first.
    for (size_t i = 0; i < a.rows.size(); ++i) EXPECT_EQ(a.rows[i].numbers, b.rows[i].numbers) << "row " << i;
    EXPECT_EQ(one.candidates, many.candidates);
    EXPECT_EQ(one.meanSweeps, many.meanSweeps);
    EXPECT_GE(one.minSweeps, PuzzleGrader::kHardSweeps);

    std::map<int, int> perSize;
    for (const auto& row : a.rows) ++perSize[row.width];
    // The 24 levels are split evenly over the two sizes, 12 each.
    EXPECT_EQ(perSize, (std::map<int, int>{{9, 12}, {10, 12}}));
    EXPECT_EQ(Keys(a).size(), a.rows.size());
}

TEST(LevelGenerator, NeverKeepsAPuzzleTwiceAndGivesUpWhenTheSupplyRunsOut) {
    // Every 2 x 2 puzzle with one solution is one of very few up to symmetry and renaming,
    // so most candidates repeat one already kept and the run must stop at its limit.
    std::atomic<int> accepted{0};
    std::ostringstream progress;
    LevelGenerator generator(
        1, 3,
        [&](const DifficultyPlan&, const GeneratedPuzzle&) {
            // The callback may run on several of the three threads at once, hence the atomic
            // counter.
            ++accepted;
            return Grade{true, 0, false, 0};
        },
        progress, 3000);
    DifficultyReport report;
    const auto table = generator.Run({"easy", 1, {2}, 50}, report);
    EXPECT_LT(table.rows.size(), 50u);
    EXPECT_GT(table.rows.size(), 0u);
    EXPECT_EQ(report.count, static_cast<int>(table.rows.size()));
    EXPECT_EQ(Keys(table).size(), table.rows.size());
    // More candidates were accepted than kept, so some were dropped as repeats after grading.
    EXPECT_GT(accepted.load(), static_cast<int>(table.rows.size()));

    // A later run of the same generator does not repeat what the first one kept.
    DifficultyReport again;
    // The difficulty is new but the size is again 2, so the memory of kept puzzles must span
    // difficulties.
    EXPECT_TRUE(generator.Run({"medium", 2, {2}, 5}, again).rows.empty());
}
