#include "game/hints/LevelBooster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/support/LogRecorder.h"
#include "game/solution/QuendaSolutionChecker.h"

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
        // Counted before forwarding, so calls that end in a refusal count as well.
        ++calls;
        return _inner.Check(input, mistakesOut);
    }
    // Mutable because Check is const in the interface.
    mutable int calls = 0;

private:
    QuendaSolutionChecker _inner;
};

// Numbers are given row by row, so cell i lies in row i / width and column i % width.
LevelConfig Level(int width, int height, std::vector<int> numbers) {
    return LevelConfig(1, GameDifficulty::Easy, width, height, std::move(numbers));
}

// A 5 x 5 puzzle of the collection that the rules solve alone.
LevelConfig EasyPuzzle() {
    return Level(5, 5, {1, 2, 2, 4, 3, 4, 4, 3, 5, 4, 4, 5, 4, 3, 2, 5, 1, 2, 1, 4, 4, 1, 4, 1, 5});
}

// The rules keep two cells and get stuck; the search shades three.
LevelConfig StuckPuzzle() {
    // On a blank field the equal pairs are 0 and 1, 7 and 8 in the rows, then 2 and 8 in the last
    // column.
    return Level(3, 3, {1, 1, 2, 2, 3, 1, 3, 2, 2});
}

// Copies the unlimited settings and moves the seven minimums from -1 to 0, so that the target is
// the one value that differs between callers.
HintConfig WithTarget(int target) {
    HintConfig config = LevelBooster::ResolverConfig();
    config.TargetTotalPasses = target;
    config.MinABAPasses = config.MinAAAPasses = config.MinABAAPasses = 0;
    config.MinTripleCornersPasses = config.MinDoubleCornersPasses = 0;
    config.MinMarkRemainingPasses = config.MinEliminateIsolationsPasses = 0;
    return config;
}

// White stands for a cell not yet decided; the solver turns it Black when shaded or Gray when
// kept.
std::vector<CellState> Blank(const LevelConfig& level) {
    return std::vector<CellState>(level.CellCount(), CellState::White);
}

// Asks the real checker for its verdict alone, without the set of mistakes.
bool Solved(const LevelConfig& level, const std::vector<CellState>& field) {
    return QuendaSolutionChecker().Check(IQuendaSolutionChecker::Input(level, field), nullptr);
}

TEST(LevelBooster, ResolverConfigHasNoLimits) {
    const HintConfig& config = LevelBooster::ResolverConfig();
    EXPECT_EQ(config.TargetTotalPasses, -1);
    for (int minimum : {config.MinABAPasses, config.MinAAAPasses, config.MinABAAPasses, config.MinTripleCornersPasses,
                        config.MinDoubleCornersPasses, config.MinMarkRemainingPasses,
                        config.MinEliminateIsolationsPasses})
        EXPECT_EQ(minimum, -1);
    EXPECT_EQ(config.FreeHintsPerLevel, 0);
    EXPECT_EQ(config.TimePenalty, 0.0f);
    // Five one-time steps and two iterative ones add up to the seven minimums tested above.
    EXPECT_EQ(LevelBooster::OneTimeSteps().size(), 5u);
    EXPECT_EQ(LevelBooster::IterativeSteps().size(), 2u);
}

// -1 means no limit and is valid, so the values tried are the ones on either side of the gap: 0
// and -2.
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
        // The target must be checked before the first mark is made, so a rejected call leaves the
        // field as it was.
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
        {"three in a row is one composed deduction", Level(3, 1, {4, 4, 4}),
         {{0, CellState::Black, true}, {2, CellState::Black, false}}},
        {"a b a", Level(3, 1, {5, 2, 5}), {{1, CellState::Gray, false}}},
        {"first of many: 4 5 4 in the third row", EasyPuzzle(), {{11, CellState::Gray, false}}},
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
    int searchCells = -1;
    const int made =
        LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), false, &steps,
                               &searchCells);
    EXPECT_EQ(made, 17);
    EXPECT_EQ(searchCells, 0);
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

// The first run solves the field by rules. The second is allowed to search, yet must stop at the
// solved test without adding a step.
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
    EXPECT_EQ(LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, rulesOnly, QuendaSolutionChecker(), false,
                                     nullptr),
              2);
    EXPECT_FALSE(Solved(level, rulesOnly));

    auto field = Blank(level);
    std::vector<SolverStepData> steps;
    int searchCells = 0;
    const int made = LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), true,
                                            &steps, &searchCells);
    EXPECT_EQ(searchCells, 3);
    EXPECT_EQ(made, 2 + 3);
    EXPECT_TRUE(Solved(level, field));
    ASSERT_EQ(steps.size(), 5u);
    const std::vector<SolverStepData> searched(steps.end() - 3, steps.end());
    EXPECT_EQ(searched, (std::vector<SolverStepData>{
                            {0, CellState::Black, false}, {2, CellState::Black, false}, {7, CellState::Black, false}}));
}

TEST(LevelBooster, LimitedRunSkipsTheSearchWhileTheRulesProgress) {
    // Gray 1 lets mark-remaining shade the other 1, the only deduction there is.
    const auto level = Level(5, 1, {5, 1, 7, 8, 1});
    const std::vector<CellState> start{CellState::White, CellState::Gray, CellState::White, CellState::White,
                                       CellState::White};
    auto field = start;
    CountingChecker checker;
    std::vector<SolverStepData> steps;
    EXPECT_EQ(LevelBooster::TryBoost(WithTarget(5), level, field, checker, true, &steps), 1);
    EXPECT_EQ(checker.calls, 0);
    EXPECT_EQ(steps, (std::vector<SolverStepData>{{4, CellState::Black, false}}));

    // Without a limit the same progress does not stop the solved test.
    field = start;
    EXPECT_EQ(LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, nullptr), 1);
    EXPECT_EQ(checker.calls, 1);
}

// Three equal cells give all three of their pairs, not just the neighbouring ones. If cell 4 were
// White, the first row's cell 1 would pair with it down the column, and the list would hold 1 and
// 4 as well.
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

// No answer means an empty optional and an unchanged field. In the 2 x 2 block each row and column
// must lose a cell, which leaves two cells touching only at a corner. In 1 9 1 8 7 both ones lie
// beside the Black 9 and cannot be shaded, and this case alone logs an error.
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
        // Created anew for each case, so that an error logged by one is not counted against the
        // next.
        Tests::LogRecorder log;
        const int height = static_cast<int>(c.numbers.size()) / c.width;
        const auto before = c.field;
        EXPECT_FALSE(LevelBooster::BruteForceSolutionSearch(c.numbers, c.field, c.width, height, QuendaSolutionChecker())
                         .has_value());
        EXPECT_EQ(c.field, before);
        if (c.logsError) {
            EXPECT_EQ(log.Lines(Engine::LogLevel::Error), std::vector<std::string>{"Something went wrong... Index not found!"});
        } else {
            EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty());
        }
    }
}

// The pairs are cells 0 and 1, and cells 6 and 7. The first choice of two cells, 0 and 6, is
// already a solution, so a single call is expected; checking cell 0 alone would make it two.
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

}  // namespace
