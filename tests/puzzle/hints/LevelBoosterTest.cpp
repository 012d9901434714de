#include "puzzle/hints/LevelBooster.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/support/LogRecorder.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace {

using namespace Game::Hints;
using Game::CellIndexSet;
using Game::CellState;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;
using Game::SolutionChecker::IQuendaSolutionChecker;
using Game::SolutionChecker::QuendaSolutionChecker;

// The game's checker, counting how often it is asked.
class CountingChecker final : public IQuendaSolutionChecker {
public:
    bool Check(Input input, CellIndexSet* mistakesOut) const override {
        ++calls;
        return _inner.Check(input, mistakesOut);
    }
    mutable int calls = 0;

private:
    QuendaSolutionChecker _inner;
};

LevelConfig Level(int width, int height, std::vector<int> numbers) {
    return LevelConfig(1, GameDifficulty::Easy, width, height, std::move(numbers));
}

// A 5 x 5 puzzle of the collection that the rules solve alone.
LevelConfig EasyPuzzle() { return Level(5, 5, {1, 2, 2, 4, 3, 4, 4, 3, 5, 4, 4, 5, 4, 3, 2, 5, 1, 2, 1, 4, 4, 1, 4, 1, 5}); }

// The rules keep two cells and get stuck; the search shades three.
LevelConfig StuckPuzzle() { return Level(3, 3, {1, 1, 2, 2, 3, 1, 3, 2, 2}); }

HintConfig WithTarget(int target) {
    HintConfig config = LevelBooster::ResolverConfig();
    config.TargetTotalPasses = target;
    config.MinABAPasses = config.MinAAAPasses = config.MinABAAPasses = 0;
    config.MinTripleCornersPasses = config.MinDoubleCornersPasses = 0;
    config.MinMarkRemainingPasses = config.MinEliminateIsolationsPasses = 0;
    return config;
}

std::vector<CellState> Blank(const LevelConfig& level) { return std::vector<CellState>(level.CellCount(), CellState::White); }

bool Solved(const LevelConfig& level, const std::vector<CellState>& field) {
    return QuendaSolutionChecker().Check(IQuendaSolutionChecker::Input(level, field), nullptr);
}

TEST(LevelBooster, ResolverConfigHasNoLimits) {
    const HintConfig& config = LevelBooster::ResolverConfig();
    EXPECT_EQ(config.TargetTotalPasses, -1);
    for (int minimum : {config.MinABAPasses, config.MinAAAPasses, config.MinABAAPasses, config.MinTripleCornersPasses,
                        config.MinDoubleCornersPasses, config.MinMarkRemainingPasses, config.MinEliminateIsolationsPasses})
        EXPECT_EQ(minimum, -1);
    EXPECT_EQ(config.FreeHintsPerLevel, 0);
    EXPECT_EQ(config.TimePenalty, 0.0f);
    EXPECT_EQ(LevelBooster::OneTimeSteps().size(), 5u);
    EXPECT_EQ(LevelBooster::IterativeSteps().size(), 2u);
}

TEST(LevelBooster, TargetOfZeroOrBelowMinusOneIsRejected) {
    const auto level = EasyPuzzle();
    for (int target : {0, -2}) {
        auto field = Blank(level);
        try {
            LevelBooster::TryBoost(WithTarget(target), level, field, QuendaSolutionChecker(), true, nullptr);
            FAIL() << target;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "targetPasses");
            EXPECT_STREQ(e.what(), "Must be -1 or greater than 0");
        }
        EXPECT_EQ(field, Blank(level));
    }
}

TEST(LevelBooster, TargetOfOneStopsAfterTheFirstDeduction) {
    struct Case {
        const char* name;
        LevelConfig level;
        std::vector<SolverStepData> steps;
    };
    const std::vector<Case> cases{
        {"three in a row is one composed deduction",
         Level(3, 1, {4, 4, 4}),
         {{0, CellState::Black, true, SolverRule::AAA}, {2, CellState::Black, false, SolverRule::AAA}}},
        {"a b a", Level(3, 1, {5, 2, 5}), {{1, CellState::Gray, false, SolverRule::ABA}}},
        {"first of many: 4 5 4 in the third row", EasyPuzzle(), {{11, CellState::Gray, false, SolverRule::ABA}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = Blank(c.level);
        std::vector<SolverStepData> steps;
        EXPECT_EQ(LevelBooster::TryBoost(WithTarget(1), c.level, field, QuendaSolutionChecker(), true, &steps), 1);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(LevelBooster, UnlimitedRunWithoutSearchAppliesEveryRuleUntilNoneProgresses) {
    const auto level = EasyPuzzle();
    auto field = Blank(level);
    std::vector<SolverStepData> steps;
    LevelBooster::BoostReport report;
    report.searchCells = -1;
    const int made =
        LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), false, &steps, &report);
    EXPECT_EQ(made, 17);
    EXPECT_EQ(report.searchCells, 0);
    EXPECT_TRUE(Solved(level, field));
    // One entry per marked cell; only three-in-a-row deductions have two.
    int composed = 0;
    for (const auto& step : steps) composed += step.ComposedWithNext ? 1 : 0;
    EXPECT_EQ(static_cast<int>(steps.size()), made + composed);

    // Replaying the entries on a blank field gives the same field.
    auto replay = Blank(level);
    for (const auto& step : steps) {
        if (step.State == CellState::Black) {
            SolverStep::SetBlack(replay, nullptr, step.Index, level.width, level.height, false);
        } else {
            replay[step.Index] = step.State;
        }
    }
    EXPECT_EQ(replay, field);
}

TEST(LevelBooster, SolvedFieldGivesNothingAndStartsNoSearch) {
    const auto level = EasyPuzzle();
    auto field = Blank(level);
    LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), false, nullptr);
    ASSERT_TRUE(Solved(level, field));

    CountingChecker checker;
    std::vector<SolverStepData> steps;
    EXPECT_EQ(LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, &steps), 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(checker.calls, 1);  // the solved test only
}

TEST(LevelBooster, SearchFinishesAStuckFieldWithSeparateBlackSteps) {
    const auto level = StuckPuzzle();
    auto rulesOnly = Blank(level);
    EXPECT_EQ(LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, rulesOnly, QuendaSolutionChecker(), false, nullptr),
              2);
    EXPECT_FALSE(Solved(level, rulesOnly));

    auto field = Blank(level);
    std::vector<SolverStepData> steps;
    LevelBooster::BoostReport report;
    const int made =
        LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), true, &steps, &report);
    EXPECT_EQ(report.searchCells, 3);
    EXPECT_FALSE(report.budgetSpent);
    EXPECT_EQ(made, 2 + 3);
    EXPECT_TRUE(Solved(level, field));
    ASSERT_EQ(steps.size(), 5u);
    const std::vector<SolverStepData> searched(steps.end() - 3, steps.end());
    EXPECT_EQ(searched, (std::vector<SolverStepData>{{0, CellState::Black, false, SolverRule::Search},
                                                     {2, CellState::Black, false, SolverRule::Search},
                                                     {7, CellState::Black, false, SolverRule::Search}}));
}

TEST(LevelBooster, LimitedRunSkipsTheSearchWhileTheRulesProgress) {
    // Gray 1 lets mark-remaining shade the other 1, the only deduction there is.
    const auto level = Level(5, 1, {5, 1, 7, 8, 1});
    const std::vector<CellState> start{CellState::White, CellState::Gray, CellState::White, CellState::White, CellState::White};
    auto field = start;
    CountingChecker checker;
    std::vector<SolverStepData> steps;
    EXPECT_EQ(LevelBooster::TryBoost(WithTarget(5), level, field, checker, true, &steps), 1);
    EXPECT_EQ(checker.calls, 0);
    EXPECT_EQ(steps, (std::vector<SolverStepData>{{4, CellState::Black, false, SolverRule::MarkRemaining}}));

    // Without a limit the same progress does not stop the solved test.
    field = start;
    EXPECT_EQ(LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, nullptr), 1);
    EXPECT_EQ(checker.calls, 1);
}

TEST(LevelBooster, FindAllUnmarkedPairsListsRowsThenColumnsAmongWhiteCells) {
    // 1 1 1
    // 2 1 3     cell 4 is Gray, so it pairs with nothing
    // 2 5 3
    const std::vector<int> numbers{1, 1, 1, 2, 1, 3, 2, 5, 3};
    std::vector<CellState> field(9, CellState::White);
    field[4] = CellState::Gray;
    std::vector<std::pair<int, int>> pairs{{-1, -1}};  // appended to
    LevelBooster::FindAllUnmarkedPairs(numbers, field, 3, 3, pairs);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{-1, -1}, {0, 1}, {0, 2}, {1, 2}, {3, 6}, {5, 8}}));
}

TEST(LevelBooster, SearchWithoutAnswer) {
    struct Case {
        const char* name;
        int width;
        std::vector<int> numbers;
        std::vector<CellState> field;
        bool logsError;
    };
    const auto W = CellState::White;
    const auto B = CellState::Black;
    const std::vector<Case> cases{
        // Every choice is tried; no shading of a 2 x 2 block of ones keeps the rest connected.
        {"exhausted", 2, {1, 1, 1, 1}, {W, W, W, W}, false},
        // Both cells of the only pair touch a Black cell: the bottom level is popped.
        {"first pair cannot be shaded", 5, {1, 9, 1, 8, 7}, {W, B, W, W, W}, true},
        {"no pairs", 3, {1, 2, 3}, {W, W, W}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tests::LogRecorder log;
        const int height = static_cast<int>(c.numbers.size()) / c.width;
        const auto before = c.field;
        EXPECT_FALSE(
            LevelBooster::BruteForceSolutionSearch(c.numbers, c.field, c.width, height, QuendaSolutionChecker()).has_value());
        EXPECT_EQ(c.field, before);
        if (c.logsError) {
            EXPECT_EQ(log.Lines(Engine::LogLevel::Error), std::vector<std::string>{"Something went wrong... Index not found!"});
        } else {
            EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty());
        }
    }
}

TEST(LevelBooster, SearchNeverAsksTheCheckerAboutTooFewCells) {
    // Two disjoint pairs in separate rows: at least two cells, so one-cell choices are not checked.
    const std::vector<int> numbers{1, 1, 2, 3, 4, 5, 6, 6, 7};
    const std::vector<CellState> field(9, CellState::White);
    CountingChecker checker;
    const auto found = LevelBooster::BruteForceSolutionSearch(numbers, field, 3, 3, checker);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (CellIndexSet{0, 6}));
    EXPECT_EQ(checker.calls, 1);
}

// A generated puzzle with one solution: the rules stop after three cells and the pair
// search would need more than the whole budget.
LevelConfig BudgetPuzzle() {
    return Level(10, 10,
                 {10, 8, 1, 5, 10, 6, 9,  7, 10, 9, 2, 10, 7, 3,  5, 10, 6, 1,  3, 8,  6, 2, 8, 6,  1, 4, 6, 9, 3, 6, 8, 1, 10, 2,
                  10, 7, 1, 4, 7,  9, 10, 1, 1,  4, 3, 5,  5, 7,  9, 8,  1, 5,  4, 10, 7, 8, 7, 10, 1, 3, 7, 6, 8, 9, 9, 1, 4,  3,
                  2,  2, 2, 4, 1,  8, 9,  3, 4,  2, 7, 9,  4, 10, 2, 7,  1, 10, 3, 1,  6, 1, 3, 7,  9, 3, 4, 5, 8, 6, 1, 10});
}

TEST(LevelBooster, SpentSearchBudgetGivesOneCellOfTheSolutionInstead) {
    const auto level = BudgetPuzzle();
    Game::Exact::ExactSolver exact(level.width, level.height, level.fieldData);
    const auto solution = exact.Solve(2);
    ASSERT_EQ(solution.solutionCount, 1);

    struct Case {
        const char* name;
        std::int64_t budget;
    };
    for (const Case c :
         {Case{"the game's budget", LevelBooster::SearchBudget}, Case{"no work at all", 0}, Case{"a little", 1000}}) {
        SCOPED_TRACE(c.name);
        auto field = Blank(level);
        std::vector<SolverStepData> steps;
        LevelBooster::BoostReport report;
        const int made = LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), true,
                                                &steps, &report, c.budget);
        EXPECT_TRUE(report.budgetSpent);
        EXPECT_GE(report.searchWork, c.budget);
        EXPECT_EQ(report.searchCells, 0);
        EXPECT_EQ(report.solutionCells, 1);
        ASSERT_EQ(made, 4);
        ASSERT_EQ(steps.size(), 4u);
        // The shaded cell of the solution next to the cells the rules decided.
        EXPECT_EQ(steps.back(), (SolverStepData{23, CellState::Black, false, SolverRule::Solution}));
        EXPECT_EQ(solution.solutions[0][23], 1);
        EXPECT_EQ(field[23], CellState::Black);
        EXPECT_EQ(field[22], CellState::Gray);
    }

    // Run after run, as hints are asked for, the solver reaches the solution without ever
    // searching longer than the budget.
    auto field = Blank(level);
    int fromSolution = 0;
    for (int made = 1; made > 0;) {
        LevelBooster::BoostReport report;
        made = LevelBooster::TryBoost(WithTarget(1), level, field, QuendaSolutionChecker(), true, nullptr, &report);
        EXPECT_LE(report.searchWork, LevelBooster::SearchBudget + level.CellCount() + 200);
        fromSolution += report.solutionCells;
    }
    EXPECT_GE(fromSolution, 1);
    for (int i = 0; i < level.CellCount(); ++i)
        EXPECT_EQ(field[i] == CellState::Black, solution.solutions[0][i] == 1) << "cell " << i;
}

// The search's work is counted as it always was (a candidate pair per pair a scan from the
// first would look at, a cell per field judged), however the search gets there: the level
// generator grades its expert puzzles by it, so the shipped collection depends on it.
TEST(LevelBooster, SearchWorkIsCountedInTheSameUnitsAsEver) {
    const auto level = BudgetPuzzle();
    auto field = Blank(level);
    LevelBooster::BoostReport report;
    LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), true, nullptr, &report);
    EXPECT_EQ(report.searchWork, 400114);

    const auto stuck = StuckPuzzle();
    auto stuckField = Blank(stuck);
    LevelBooster::TryBoost(LevelBooster::ResolverConfig(), stuck, stuckField, QuendaSolutionChecker(), true, nullptr, &report);
    EXPECT_EQ(report.searchCells, 3);
    EXPECT_EQ(report.searchWork, 18);
}

// On fields of up to 30 x 30 a hint's search stops within its budget (plus the one step
// it was in: at most every pair and one field), whatever the field; the budget is what
// bounds a hint's time, so this is the bound.
TEST(LevelBooster, SearchWorkStaysWithinItsBudgetOnFieldsUpToThirtyByThirty) {
    std::mt19937 rng(28);
    int spent = 0;
    for (const int size : {20, 25, 30}) {
        for (int f = 0; f < 6; ++f) {
            // A shuffled Latin square with a few cells overwritten: many candidate pairs.
            std::vector<int> rows(size), symbols(size), numbers(static_cast<std::size_t>(size) * size);
            for (int i = 0; i < size; ++i) rows[i] = symbols[i] = i;
            std::shuffle(rows.begin(), rows.end(), rng);
            std::shuffle(symbols.begin(), symbols.end(), rng);
            std::uniform_int_distribution<int> value(1, size), percent(0, 99);
            for (int i = 0; i < size * size; ++i)
                numbers[i] = percent(rng) < 3 + f ? value(rng) : symbols[(i % size + rows[i / size]) % size] + 1;
            const auto level = Level(size, size, numbers);
            auto field = Blank(level);
            LevelBooster::BoostReport report;
            LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), true, nullptr, &report);
            const std::int64_t pairsAtMost = static_cast<std::int64_t>(size) * size * (size - 1);
            EXPECT_LE(report.searchWork, LevelBooster::SearchBudget + pairsAtMost + size * size) << size << "x" << size;
            if (report.budgetSpent) ++spent;
        }
    }
    EXPECT_GT(spent, 0) << "some search should have run out of budget";
}

TEST(LevelBooster, SpentBudgetWithoutASingleSolutionAddsNothing) {
    // The stuck 3 x 3 puzzle has two solutions: the search alone may finish it.
    const auto level = StuckPuzzle();
    auto field = Blank(level);
    std::vector<SolverStepData> steps;
    LevelBooster::BoostReport report;
    EXPECT_EQ(
        LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), true, &steps, &report, 1),
        2);
    EXPECT_TRUE(report.budgetSpent);
    EXPECT_EQ(report.solutionCells, 0);
    EXPECT_EQ(steps.size(), 2u);
}

TEST(LevelBooster, CellFromSolutionPrefersAShadedCellNextToWhatIsDecided) {
    const auto W = CellState::White;
    const auto G = CellState::Gray;
    const auto B = CellState::Black;
    struct Case {
        const char* name;
        LevelConfig level;
        std::vector<CellState> field;
        std::optional<SolverStepData> cell;
    };
    const std::vector<Case> cases{
        {"nothing decided: the first shaded cell",
         Level(3, 1, {4, 4, 4}),
         {W, W, W},
         SolverStepData{0, B, false, SolverRule::Solution}},
        // Solution x - - x: the cell beside the kept one comes before the first in order.
        {"beside a kept cell, shaded first",
         Level(4, 1, {4, 1, 4, 4}),
         {W, W, G, W},
         SolverStepData{3, B, false, SolverRule::Solution}},
        {"a kept cell when no shaded one is left",
         Level(3, 1, {4, 4, 4}),
         {B, W, W},
         SolverStepData{1, G, false, SolverRule::Solution}},
        // Shading the last 4 too keeps the three rules, but only needed shading counts.
        {"harmless extra shading is no second solution",
         Level(5, 1, {1, 2, 1, 3, 4}),
         {W, W, W, W, W},
         SolverStepData{0, B, false, SolverRule::Solution}},
        {"field contradicts the solution", Level(3, 1, {4, 4, 4}), {W, B, W}, std::nullopt},
        {"nothing left", Level(3, 1, {4, 4, 4}), {B, G, B}, std::nullopt},
        {"two solutions", StuckPuzzle(), Blank(StuckPuzzle()), std::nullopt},
        {"no solution", Level(2, 2, {1, 1, 1, 1}), {W, W, W, W}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelBooster::CellFromSolution(c.level, c.field), c.cell);
    }
}

}  // namespace
