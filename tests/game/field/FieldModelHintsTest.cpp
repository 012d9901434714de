#include "game/field/FieldModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/field/FieldModelTestSupport.h"
#include "puzzle/hints/SolverStepData.h"
#include "puzzle/records/LevelData.h"

namespace FieldTests {

using Game::Hints::SolverStepData;
using R = Game::Hints::SolverRule;
using Lines = std::vector<std::string>;
using Cells = std::vector<CellState>;
constexpr CellState W = CellState::White, G = CellState::Gray, B = CellState::Black;

// Three equal numbers: one deduction shading both ends, recorded as two composed steps.
LevelConfig FourFourFour() { return Level(3, 1, {4, 4, 4}); }
// The 2 between equal numbers is kept; then the search shades one 5.
LevelConfig FiveTwoFive() { return Level(3, 1, {5, 2, 5}); }

TEST_F(FieldModel, ComposedStepsComeTogetherAndFixTheShadedCellsNeighbours) {
    Model model(Hints(), FourFourFour(), 2);
    ASSERT_TRUE(model.HasHint());
    EXPECT_EQ(model.CachedSteps(), (std::vector<SolverStepData>{{0, B, true, R::AAA}, {2, B, false, R::AAA}}));

    EventLog log;
    log.Attach(model);
    EXPECT_FALSE(model.LastHint().has_value());
    model.ApplyHint();

    // The hint is known by its first step, whose rule says why.
    EXPECT_EQ(model.LastHint(), (SolverStepData{0, B, true, R::AAA}));
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, G, B}));
    EXPECT_EQ(model.levelData.hintsMap, (std::vector<bool>{true, true, true}));
    // The middle cell turns Gray once: the second step finds it kept and fixed already.
    EXPECT_EQ(log.lines, (Lines{"cell 0", "cell 1", "cell 2", "clicks 20"}));
    EXPECT_TRUE(model.CachedSteps().empty());
    EXPECT_EQ(model.levelData.hints, 2);  // counting the hint is the caller's
    EXPECT_EQ(model.levelData.hintsUsed, 0);
    EXPECT_FALSE(model.Completed());  // and so is the check
}

TEST_F(FieldModel, HintPenaltyDependsOnWhatThePlayerHadInTheCell) {
    // Two Black steps; the first cell's prior state decides its cost, the second is untouched.
    const struct {
        CellState first;
        int clicks;
    } cases[] = {{W, 10 + 10}, {G, 100 + 10}, {B, 100 + 10}};
    for (const auto& c : cases) {
        Model model(Hints(), FourFourFour(), 0);
        model.SetCell(0, c.first);
        model.ApplyHint();
        EXPECT_EQ(model.levelData.clickCount, c.clicks) << static_cast<int>(c.first);
        EXPECT_EQ(model.levelData.cellsColors, (Cells{B, G, B}));
    }
}

TEST_F(FieldModel, ShadingHintTurnsAShadedNeighbourGrayAndFixesIt) {
    Model model(Hints(), FourFourFour(), 0);
    model.SetCell(1, B);
    model.ApplyHint();

    EXPECT_EQ(model.GetCell(1), G);
    EXPECT_TRUE(model.IsHintCell(1));
    EXPECT_EQ(model.levelData.clickCount, 20);  // neighbours cost nothing
}

TEST_F(FieldModel, KeepingHintCostsTheGrayPenaltyAndLeavesTheRestForLater) {
    Model model(Hints(), FiveTwoFive(), 0);
    EventLog log;
    log.Attach(model);

    model.ApplyHint();
    EXPECT_EQ(model.levelData.cellsColors, (Cells{W, G, W}));
    EXPECT_EQ(log.lines, (Lines{"cell 1", "clicks 1"}));
    EXPECT_FALSE(model.CheckWin(false));

    // The rules are stuck now; the search shades a 5 next to the fixed 2.
    log.lines.clear();
    model.ApplyHint();
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, G, W}));
    EXPECT_EQ(log.lines, (Lines{"cell 0", "clicks 11"}));
    EXPECT_TRUE(model.CheckWin(false));
}

TEST_F(FieldModel, StepsThePlayerHasAlreadyTakenAreNotHandedOut) {
    Model model(Hints(), FiveTwoFive(), 0);
    model.SetCell(1, G);  // what the first rule would say

    ASSERT_TRUE(model.HasHint());
    EXPECT_EQ(model.CachedSteps(), std::vector<SolverStepData>{SolverStepData(0, B, false, R::Search)});
    model.ApplyHint();
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, G, W}));
    EXPECT_EQ(model.levelData.clickCount, 10);
}

TEST_F(FieldModel, ShadedCellWithKeptNeighboursCountsAsTaken) {
    // The player shaded the first 4 and kept its neighbour, so the cached step for it is
    // dropped; a shaded cell whose neighbour is still White is not taken yet.
    Model model(Hints(), Level(4, 1, {4, 4, 4, 1}), 0);
    model.SetCell(0, B);
    model.SetCell(1, G);

    ASSERT_TRUE(model.HasHint());
    EXPECT_EQ(model.CachedSteps(), std::vector<SolverStepData>{SolverStepData(2, B, false, R::AAA)});

    Model other(Hints(), Level(4, 1, {4, 4, 4, 1}), 0);
    other.SetCell(2, B);
    other.SetCell(1, G);  // cell 3 is still White
    ASSERT_TRUE(other.HasHint());
    EXPECT_EQ(other.CachedSteps(), (std::vector<SolverStepData>{{0, B, true, R::AAA}, {2, B, false, R::AAA}}));
}

TEST_F(FieldModel, TakenBackDeductionIsGivenOneCellAtATimeAndOnlyWhenUndone) {
    // Shading both ends of 4 4 4 (one composed deduction) and keeping the whole second row:
    // with nothing left to find, the search drops every step as taken and there is no hint.
    Model model(Hints(), Level(3, 2, {4, 4, 4, 1, 2, 3}), 0);
    for (const auto& [cell, state] : std::vector<std::pair<int, CellState>>{{0, B}, {1, G}, {2, B}, {3, G}, {4, G}, {5, G}})
        model.SetCell(cell, state);
    const Cells taken = model.levelData.cellsColors;
    EXPECT_FALSE(model.HasHint());
    EXPECT_FALSE(model.NextHintPossible());

    model.SetCell(2, W);  // the player takes one end back
    ASSERT_TRUE(model.HasHint());
    EXPECT_EQ(model.CachedSteps(), std::vector<SolverStepData>{SolverStepData(2, B, false, R::AAA)});
    EventLog log;
    log.Attach(model);
    model.ApplyHint();
    EXPECT_EQ(log.lines, (Lines{"cell 2", "cell 1", "cell 5", "clicks 10"}));
    EXPECT_EQ(model.levelData.cellsColors, taken);
    EXPECT_FALSE(model.HasHint());
}

TEST_F(FieldModel, NoHintWithoutAPositiveTarget) {
    for (int target : {0, -1, -5}) {
        Model model(Hints(target), FourFourFour(), 3);
        EventLog log;
        log.Attach(model);
        EXPECT_FALSE(model.HasHint()) << target;
        model.ApplyHint();
        EXPECT_TRUE(log.lines.empty()) << target;
        EXPECT_EQ(model.levelData.cellsColors, Cells(3, W));
        EXPECT_EQ(model.GetStopwatch().Time(), 0.0f);
        EXPECT_EQ(model.HintCells(), nullptr);
        EXPECT_TRUE(model.NextHintPossible());
    }
}

TEST_F(FieldModel, SolverThatHasNothingLeftGivesNoHintAndChangesNothing) {
    Model model(Hints(), FourFourFour(), 1);
    model.ApplyHint();
    ASSERT_TRUE(model.CheckWin(false));
    const Cells field = model.levelData.cellsColors;

    EventLog log;
    log.Attach(model);
    EXPECT_FALSE(model.HasHint());
    EXPECT_FALSE(model.NextHintPossible());
    model.ApplyHint();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(model.levelData.cellsColors, field);
    EXPECT_EQ(model.levelData.clickCount, 20);
    EXPECT_EQ(model.GetStopwatch().Time(), 15.0f);
}

TEST_F(FieldModel, OneHintGivesTheOldestStepsUpToTheTargetPlusTheirComposedSuccessors) {
    const int target = 3;
    Model model(Hints(target), EasyPuzzle(), 0);
    ASSERT_TRUE(model.HasHint());
    const std::vector<SolverStepData> cached = model.CachedSteps();
    ASSERT_GE(cached.size(), static_cast<std::size_t>(target));
    std::size_t n = target;
    for (std::size_t k = 0; k < n; ++k)
        if (n < cached.size() && cached[k].ComposedWithNext) ++n;

    model.ApplyHint();

    for (std::size_t k = 0; k < n; ++k) {
        EXPECT_TRUE(model.IsHintCell(cached[k].Index)) << k;
        if (cached[k].State == B) {
            EXPECT_EQ(model.GetCell(cached[k].Index), B) << k;
        }
    }
    EXPECT_EQ(model.CachedSteps(), std::vector<SolverStepData>(cached.begin() + static_cast<std::ptrdiff_t>(n), cached.end()));
    // Every step applied agrees with the solver's own field.
    for (std::size_t k = 0; k < n; ++k) EXPECT_EQ((*model.HintCells())[cached[k].Index], cached[k].State);
}

TEST_F(FieldModel, HintTimePenaltyOnARunningClockGainsOneTickAndIsReported) {
    Model model(Hints(), FourFourFour(), 0);
    std::vector<float> heard;
    model.playingTimeChanged.Add([&](float t) { heard.push_back(t); });
    model.StartTimeTracker();
    for (int i = 0; i < 5; ++i) runtime.Tick(0.1f);
    const float before = model.GetStopwatch().Time();

    model.ApplyHint();

    const float expected = before + 15.0f + 0.1f;
    EXPECT_EQ(model.GetStopwatch().Time(), expected);
    EXPECT_EQ(heard, std::vector<float>{expected});
    EXPECT_EQ(model.levelData.timePlayed, expected);
}

TEST_F(FieldModel, HintTimePenaltyOnAPausedClockIsReportedAsIs) {
    Model model(Hints(), FiveTwoFive(), 0);
    model.StartTimeTracker();
    for (int i = 0; i < 5; ++i) runtime.Tick(0.1f);
    model.PauseTimeTracker();
    const float before = model.GetStopwatch().Time();

    model.ApplyHint();
    model.ConsumeHint();
    model.ApplyHint();
    model.ConsumeHint();

    EXPECT_EQ(model.levelData.timePlayed, before + 15.0f + 15.0f);
    EXPECT_EQ(model.levelData.TimeWithoutPenalties(), before);
}

TEST_F(FieldModel, HintCountersRaiseTheAvailableCount) {
    Model model(Hints(), FourFourFour(), 1);
    EventLog log;
    log.Attach(model);
    model.ConsumeHint();
    model.ConsumeHint();  // a count below zero is the caller's to prevent
    model.AddHints(3);
    EXPECT_EQ(log.lines, (Lines{"hints 0", "hints -1", "hints 2"}));
    EXPECT_EQ(model.levelData.hints, 2);
    EXPECT_EQ(model.levelData.hintsUsed, 2);
}

TEST_F(FieldModel, HintCellsSurviveUndoAndOnlyThePlayersMovesAreTakenBack) {
    Model model(Hints(), Level(4, 1, {4, 4, 4, 1}), 0);
    model.TakeHistorySnapshot();
    model.SetCell(3, B);  // the player's own move
    model.TakeHistorySnapshot();
    model.SetCell(1, B);  // to be overruled by the hint
    model.ApplyHint();
    ASSERT_EQ(model.levelData.cellsColors, (Cells{B, G, B, G}));

    EventLog log;
    log.Attach(model);
    while (model.Undo()) {
    }
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, G, B, G}));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(model.levelData.history->Count(), 0);
}

TEST_F(FieldModel, ContinuedGameStartsTheSolverFromTheBeginning) {
    Game::Levels::LevelData data(FiveTwoFive(), 0.0f, 0);
    data.cellsColors = {W, G, W};
    data.hintsMap = {false, true, false};
    Model model(Hints(), FiveTwoFive(), std::move(data));

    ASSERT_TRUE(model.HasHint());
    // The kept 2 is already on the player's field, so the first deduction is skipped.
    EXPECT_EQ(model.CachedSteps(), std::vector<SolverStepData>{SolverStepData(0, B, false, R::Search)});
    EXPECT_EQ(*model.HintCells(), (Cells{B, G, W}));
}

TEST_F(FieldModel, PlayersFieldMatchesWhenItAgreesOnEveryDecidedCell) {
    const struct {
        Cells cells;
        Cells hints;
        bool match;
    } cases[] = {
        {{W, B, G}, {}, true},                                         // no solver field yet
        {{}, {W, B, G}, true},                                         // no player field
        {{W, W, W}, {W, W, W}, true},                                  // nothing decided
        {{B, G, B}, {W, G, W}, true},                                  // undecided cells may be anything
        {{B, G, B}, {B, G, B}, true},  {{W, G, B}, {B, G, B}, false},  // a decided cell still White
        {{B, B, B}, {B, G, B}, false},                                 // shaded where kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(Model::MatchFieldWithActualHints(c.cells, c.hints), c.match) << c.cells.size() << " " << c.hints.size();
    EXPECT_THROW(Model::MatchFieldWithActualHints(Cells{W, W}, Cells{B, W, W}), Engine::ArgumentException);
}

}  // namespace FieldTests
