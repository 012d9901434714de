#include "game/field/FieldModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/field/FieldModelTestSupport.h"
#include "puzzle/history/LevelHistory.h"
#include "puzzle/records/LevelData.h"
#include "puzzle/solution/CellIndexSet.h"

namespace FieldTests {

using Game::CellIndexSet;
using Game::Levels::LevelData;

// 2 x 2 with a repeated 1 in the top row: shading either 1 solves it.
LevelConfig TwoByTwo() { return Level(2, 2, {1, 1, 2, 3}); }

using Cells = std::vector<CellState>;
constexpr CellState W = CellState::White, G = CellState::Gray, B = CellState::Black;

TEST_F(FieldModel, NewGameStartsUntouched) {
    Model model(Hints(), EasyPuzzle(), 3);

    EXPECT_EQ(model.levelData.cellsColors, Cells(25, W));
    EXPECT_EQ(model.levelData.hintsMap, std::vector<bool>(25, false));
    EXPECT_EQ(model.levelData.clickCount, 0);
    EXPECT_EQ(model.levelData.timePlayed, 0.0f);
    EXPECT_EQ(model.levelData.hints, 3);
    EXPECT_EQ(model.levelData.hintsUsed, 0);
    EXPECT_EQ(model.levelData.history->Count(), 0);
    // The history takes 2 bytes plus 50 per cell: 1252 here, and 202 for the 4-cell level in the
    // refusal messages below.
    EXPECT_EQ(model.levelData.history->GetBytesLength(), 2 + 50 * 25);
    EXPECT_EQ(model.GetStopwatch().Time(), 0.0f);
    EXPECT_EQ(model.GetStopwatch().TickInterval(), 0.1f);
    // Null means that no check has collected mistakes yet, unlike the empty set a solved
    // collecting check leaves behind.
    EXPECT_EQ(model.Mistakes(), nullptr);
    EXPECT_EQ(model.HintCells(), nullptr);
    EXPECT_TRUE(model.NextHintPossible());
    EXPECT_FALSE(model.Completed());
    EXPECT_EQ(model.levelConfig.fieldData, EasyPuzzle().fieldData);
}

TEST_F(FieldModel, LevelsThatCannotBePlayedAreRefused) {
    EXPECT_THROW(Model(Hints(), Level(31, 30, std::vector<int>(930, 1)), 0), Engine::OverflowException);
    EXPECT_NO_THROW(Model(Hints(), Level(30, 30, std::vector<int>(900, 1)), 0));
    try {
        Model(Hints(), Level(3, 3, {1, 2, 3}), 0);
        ADD_FAILURE() << "a level with too few numbers was accepted";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The level has 3 numbers for its 9 cells");
        EXPECT_EQ(e.ParamName(), "config");
    }
}

TEST_F(FieldModel, ContinuedGamePlaysOnTheStoredStateAndItsTime) {
    LevelData data(TwoByTwo(), 0.0f, 0);
    data.cellsColors = {B, W, G, W};
    data.clickCount = 9;
    data.hints = -1;
    data.hintsUsed = 2;
    data.timePlayed = 42.0f;

    Model model(Hints(), TwoByTwo(), std::move(data));
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, W, G, W}));
    EXPECT_EQ(model.levelData.clickCount, 9);
    EXPECT_EQ(model.levelData.hints, -1);
    EXPECT_EQ(model.levelData.hintsUsed, 2);
    EXPECT_EQ(model.GetStopwatch().Time(), 42.0f);

    // The stored time moves with the clock's reports only. From 42 the float sum of ten
    // 0.1 steps stays just short of 43, so the first report comes with the 11th tick.
    model.StartTimeTracker();
    for (int i = 0; i < 10; ++i) runtime.Tick(0.1f);
    EXPECT_EQ(model.levelData.timePlayed, 42.0f);
    runtime.Tick(0.1f);
    // The clock's time is a sum of float steps, so the expected value is summed the same way;
    // 42.0f + 1.1f could round differently and fail the exact comparison.
    float expected = 42.0f;
    for (int i = 0; i < 11; ++i) expected += 0.1f;
    EXPECT_EQ(model.levelData.timePlayed, expected);
    EXPECT_GT(expected, 43.0f);
    EXPECT_EQ(model.HintCells(), nullptr);  // the solver starts over
}

TEST_F(FieldModel, ContinuedGameThatDoesNotFitTheLevelIsRefused) {
    // Captureless lambdas convert to the plain function pointer, so a case is just the one thing
    // it breaks in otherwise valid data.
    struct Case {
        const char* what;
        void (*spoil)(LevelData&);
        const char* message;
    };
    // Init(9) makes a history of 2 + 50 * 9 = 452 bytes, while 4 cells need 2 + 50 * 4 = 202. The
    // byte length is what gives away a history made for another field size, or one never
    // initialised.
    const Case cases[] = {
        {"cells", [](LevelData& d) { d.cellsColors.pop_back(); }, "The play state has 3 cells but the level has 4"},
        {"hint map", [](LevelData& d) { d.hintsMap.resize(9); }, "The play state's hint map has 9 cells but the level has 4"},
        {"history", [](LevelData& d) { d.history.reset(); }, "The play state has no history"},
        {"history size", [](LevelData& d) { d.history->Init(9); },
         "The play state's history has 452 bytes but the level's 4 cells need 202"},
        {"uninitialised history", [](LevelData& d) { d.history = std::make_unique<Game::LevelHistory>(); },
         "The play state's history has 0 bytes but the level's 4 cells need 202"},
    };
    for (const Case& c : cases) {
        LevelData data(TwoByTwo(), 0.0f, 0);
        c.spoil(data);
        try {
            Model model(Hints(), TwoByTwo(), std::move(data));
            ADD_FAILURE() << "accepted a play state with bad " << c.what;
        } catch (const Engine::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
            EXPECT_EQ(e.ParamName(), "levelData");
        }
    }
}

TEST_F(FieldModel, ContinuedGameKeepsHintCellsOutOfUndo) {
    // The stored history does not say which cells hints fixed; the hint map does.
    LevelData data(TwoByTwo(), 0.0f, 0);
    data.TakeHistorySnapshot();  // all White
    data.cellsColors = {B, G, W, B};
    data.hintsMap = {true, true, false, false};

    Model model(Hints(), TwoByTwo(), std::move(data));
    EventLog log;
    log.Attach(model);
    ASSERT_TRUE(model.Undo());

    // Undo goes back to the all-White snapshot, but cells 0 and 1 are fixed by the hint map and
    // cell 2 was White already. That leaves cell 3 as the only change and the only event.
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, G, W, W}));
    EXPECT_EQ(log.lines, std::vector<std::string>{"cell 3"});
}

TEST_F(FieldModel, ThreeTogglesCycleThroughBlackAndGrayBackToWhite) {
    Model model(Hints(), TwoByTwo(), 0);
    EventLog log;
    log.Attach(model);
    Cells seen;
    for (int i = 0; i < 3; ++i) {
        model.ToggleCell(2);
        seen.push_back(model.GetCell(2));
    }
    EXPECT_EQ(seen, (Cells{B, G, W}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cell 2", "cell 2", "cell 2"}));
    // A toggle neither counts a click nor takes a snapshot; a caller that wants the move undoable
    // must take the snapshot first.
    EXPECT_EQ(model.levelData.clickCount, 0);
    EXPECT_EQ(model.levelData.history->Count(), 0);
}

TEST_F(FieldModel, ToggleOfAnUnknownStoredStateWritesNothing) {
    LevelData data(TwoByTwo(), 0.0f, 0);
    // 7 is no state the cycle knows. The constructor lets it through, so ToggleCell has to throw
    // before it writes or raises the event.
    data.cellsColors[1] = static_cast<CellState>(7);
    Model model(Hints(), TwoByTwo(), std::move(data));
    EventLog log;
    log.Attach(model);

    EXPECT_THROW(model.ToggleCell(1), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(static_cast<int>(model.levelData.cellsColors[1]), 7);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FieldModel, CellIndicesOutsideTheFieldAreRefused) {
    Model model(Hints(), TwoByTwo(), 0);
    EventLog log;
    log.Attach(model);
    // 4 is the first index past the field. Each call must refuse before it acts, since the checks
    // after the loop expect no event and an unchanged field.
    for (int index : {-1, 4, 1000}) {
        EXPECT_THROW(model.SetCell(index, B), Engine::IndexOutOfRangeException) << index;
        EXPECT_THROW(model.ToggleCell(index), Engine::IndexOutOfRangeException) << index;
        EXPECT_THROW(model.NotifyCellChanged(index), Engine::IndexOutOfRangeException) << index;
        EXPECT_THROW(model.GetCell(index), Engine::IndexOutOfRangeException) << index;
    }
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(model.levelData.cellsColors, Cells(4, W));
}

TEST_F(FieldModel, SetCellAndNotifyOnlyRaiseTheCellEvent) {
    Model model(Hints(), TwoByTwo(), 0);
    EventLog log;
    log.Attach(model);
    model.SetCell(3, G);
    model.NotifyCellChanged(0);

    EXPECT_EQ(model.levelData.cellsColors, (Cells{W, W, W, G}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cell 3", "cell 0"}));
    EXPECT_EQ(model.levelData.history->Count(), 0);
    EXPECT_FALSE(model.Completed());
}

TEST_F(FieldModel, UndoRestoresTheNewestSnapshotAndReportsChangedCellsInOrder) {
    Model model(Hints(), Level(3, 3, {1, 1, 2, 2, 3, 1, 3, 2, 2}), 0);
    model.TakeHistorySnapshot();
    model.SetCell(8, B);
    model.SetCell(0, G);
    // This snapshot holds cell 0 Gray and cell 8 Black. Were the repeat on the next line stored as
    // well, the second Undo below would change nothing.
    EXPECT_TRUE(model.TakeHistorySnapshot());
    EXPECT_FALSE(model.TakeHistorySnapshot());  // the same field twice is one snapshot
    model.SetCell(4, B);
    model.SetCell(2, B);

    EventLog log;
    log.Attach(model);
    ASSERT_TRUE(model.Undo());
    // Events follow the index order, not the order of play: 4 was shaded before 2.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cell 2", "cell 4"}));
    EXPECT_EQ(model.levelData.cellsColors, (Cells{G, W, W, W, W, W, W, W, B}));

    log.lines.clear();
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cell 0", "cell 8"}));
    EXPECT_EQ(model.levelData.cellsColors, Cells(9, W));

    log.lines.clear();
    EXPECT_FALSE(model.Undo());
    EXPECT_TRUE(log.lines.empty());  // no check, no clicks, no cells
    EXPECT_EQ(model.levelData.clickCount, 0);
}

TEST_F(FieldModel, RedoMakesUndoneMovesAgainUntilANewMove) {
    Model model(Hints(), Level(3, 3, {1, 1, 2, 2, 3, 1, 3, 2, 2}), 0);
    int historyEvents = 0;
    model.historyChanged.Add([&] { ++historyEvents; });
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.Redo()) << "nothing undone yet";
    model.TakeHistorySnapshot();
    model.SetCell(0, B);
    model.TakeHistorySnapshot();
    model.SetCell(4, G);
    const Cells played{B, W, W, W, G, W, W, W, W};

    ASSERT_TRUE(model.Undo());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.levelData.cellsColors, Cells(9, W));
    EXPECT_FALSE(model.CanUndo());
    EXPECT_TRUE(model.CanRedo());

    EventLog log;
    log.Attach(model);
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cell 0"})) << "only the cells it changes, no check, no clicks";
    ASSERT_TRUE(model.Redo());
    // The test took no snapshot of this final field, so Undo itself must keep the field it leaves
    // for Redo to return to.
    EXPECT_EQ(model.levelData.cellsColors, played);
    EXPECT_FALSE(model.Redo());
    // What redo made again can be undone again, one move at a time.
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, W, W, W, W, W, W, W, W}));

    // A new move forgets what was undone.
    model.TakeHistorySnapshot();
    model.SetCell(8, B);
    EXPECT_FALSE(model.CanRedo());
    EXPECT_FALSE(model.Redo());
    EXPECT_EQ(model.levelData.cellsColors, (Cells{B, W, W, W, W, W, W, W, B}));
    // Three snapshots, three successful undos and two successful redos make 8. The bound is a
    // minimum, so further events are allowed.
    EXPECT_GE(historyEvents, 8) << "every snapshot, undo and redo tells the buttons";
}

TEST_F(FieldModel, RedoLeavesHintCellsAloneAndAHintForgetsTheUndoneMoves) {
    // The first hint of the easy puzzle fixes cells; redo must never write over them.
    Model model(Hints(), EasyPuzzle(), 3);
    model.TakeHistorySnapshot();
    // Filling the whole field gives Redo a change to make on every cell, whichever ones the hint
    // then fixes.
    for (int i = 0; i < model.CellCount(); ++i) model.SetCell(i, G);
    ASSERT_TRUE(model.Undo());
    ASSERT_TRUE(model.CanRedo());
    model.ApplyHint();
    const Cells hinted = model.levelData.cellsColors;
    EXPECT_FALSE(model.CanRedo()) << "a hint is a move";
    EXPECT_FALSE(model.Redo());
    EXPECT_EQ(model.levelData.cellsColors, hinted);

    // Undone before a later hint, redone after it: the hint's cells keep the hint's state.
    Model other(Hints(), EasyPuzzle(), 3);
    other.TakeHistorySnapshot();
    for (int i = 0; i < other.CellCount(); ++i) other.SetCell(i, B);
    // Here the hint comes before the undo, so the undone move stays available to Redo.
    other.ApplyHint();
    ASSERT_TRUE(other.Undo());
    ASSERT_TRUE(other.Redo());
    for (int i = 0; i < other.CellCount(); ++i) {
        // Hint cells are only required not to be White, the state Undo would have left had it
        // cleared them. The cells the hint did not fix must be Black again.
        if (other.IsHintCell(i)) EXPECT_NE(other.levelData.cellsColors[i], CellState::White) << i;
        else EXPECT_EQ(other.levelData.cellsColors[i], B) << i;
    }
}

TEST_F(FieldModel, ClicksAddUpAndReportTheTotal) {
    Model model(Hints(), TwoByTwo(), 0);
    EventLog log;
    log.Attach(model);
    model.AddClicks(1);
    // Adding zero still reports; the event carries the running total, not the amount added.
    model.AddClicks(0);
    model.AddClicks(12);
    EXPECT_EQ(model.levelData.clickCount, 13);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"clicks 1", "clicks 1", "clicks 13"}));
}

TEST_F(FieldModel, CheckWithoutCollectingLeavesTheMistakesAsTheyWere) {
    Model model(Hints(), TwoByTwo(), 0);
    EventLog log;
    log.Attach(model);
    model.SetCell(0, B);
    model.SetCell(1, B);
    log.lines.clear();

    EXPECT_FALSE(model.CheckWin(false));
    // The event comes even from a check that does not collect, so a listener must be ready for
    // Mistakes() to be null.
    EXPECT_EQ(log.lines, std::vector<std::string>{"mistakes"});
    EXPECT_EQ(model.Mistakes(), nullptr);

    EXPECT_FALSE(model.CheckWin(true));
    ASSERT_NE(model.Mistakes(), nullptr);
    EXPECT_EQ(*model.Mistakes(), (CellIndexSet{0, 1}));

    // Other mistakes now, but a check that does not collect keeps the old list.
    model.SetCell(0, W);
    // Cell 3 now touches both 1 and 2, all shaded, while cell 0 is White, so the stored {0, 1} no
    // longer describes the field. Only a collecting check replaces it.
    model.SetCell(2, B);
    model.SetCell(3, B);
    EXPECT_FALSE(model.CheckWin(false));
    EXPECT_EQ(*model.Mistakes(), (CellIndexSet{0, 1}));
    EXPECT_FALSE(model.Completed());
}

TEST_F(FieldModel, SolvedCheckEmptiesTheMistakesThenRaisesWin) {
    Model model(Hints(), TwoByTwo(), 0);
    model.SetCell(0, B);
    model.SetCell(1, B);
    ASSERT_FALSE(model.CheckWin(true));
    ASSERT_FALSE(model.Mistakes()->Empty());

    EventLog log;
    log.Attach(model);
    bool mistakesEmptyAtEvent = false;
    bool completedAtWin = false;
    // Reading the model inside the listeners pins the order: the set is emptied before
    // mistakesChanged is raised, and Completed() is true before win. Looking after CheckWin
    // returns could not show this.
    model.mistakesChanged.Add([&] { mistakesEmptyAtEvent = model.Mistakes()->Empty(); });
    model.win.Add([&] { completedAtWin = model.Completed(); });
    model.SetCell(1, W);
    EXPECT_TRUE(model.CheckWin(true));

    EXPECT_EQ(log.lines, (std::vector<std::string>{"cell 1", "mistakes", "win"}));
    EXPECT_TRUE(mistakesEmptyAtEvent);
    EXPECT_TRUE(completedAtWin);
    EXPECT_TRUE(model.Completed());
}

TEST_F(FieldModel, CompletedStaysSetAfterTheFieldChangesAgain) {
    Model model(Hints(), TwoByTwo(), 0);
    model.SetCell(1, B);
    ASSERT_TRUE(model.CheckWin(false));
    // Both 1s are shaded and touch, so the check fails, yet Completed() records that the level was
    // once solved and does not follow the field.
    model.SetCell(0, B);
    EXPECT_FALSE(model.CheckWin(true));
    EXPECT_TRUE(model.Completed());
}

TEST_F(FieldModel, PlayingTimeListenersSitOnTheClock) {
    Model model(Hints(), TwoByTwo(), 0);
    std::vector<float> heard;
    const auto handle = model.playingTimeChanged.Add([&](float t) { heard.push_back(t); });
    model.StartTimeTracker();
    // Starting reports nothing; the pause reports the current time, still 0. The later stop goes
    // unheard because the listener has been removed by then.
    model.PauseTimeTracker();
    model.playingTimeChanged.Remove(handle);
    model.StartTimeTracker();
    model.StopTimeTracker();

    EXPECT_EQ(heard, std::vector<float>{0.0f});
    EXPECT_TRUE(model.GetStopwatch().IsStopped());
}

TEST_F(FieldModel, DisposeSilencesTheModelAndItsClock) {
    Model model(Hints(), TwoByTwo(), 0);
    EventLog log;
    log.Attach(model);
    std::vector<float> heard;
    model.playingTimeChanged.Add([&](float t) { heard.push_back(t); });
    model.StartTimeTracker();
    // Half a second is too short for a regular report, so the one value heard comes from Dispose.
    for (int i = 0; i < 5; ++i) runtime.Tick(0.1f);

    model.Dispose();
    // Killing the clock reports its time once more, as a stop does; then all is quiet.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(model.levelData.timePlayed, heard[0]);
    heard.clear();
    // Shading cell 1 solves this field, so the check below would also raise win. Its absence from
    // the log shows that win is silenced along with the cell and click events.
    model.SetCell(1, B);
    model.AddClicks(1);
    model.CheckWin(false);
    // Three seconds of ticks would bring several reports from a clock still running.
    for (int i = 0; i < 30; ++i) runtime.Tick(0.1f);

    EXPECT_EQ(log.lines, std::vector<std::string>{"mistakes"});  // the events the game screen no longer needs
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(model.GetStopwatch().IsDisposed());
    EXPECT_EQ(runtime.GetTweens().ActiveCount(), 0u);
}

}  // namespace FieldTests
