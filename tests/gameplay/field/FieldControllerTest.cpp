#include "gameplay/field/FieldController.h"

#include <gtest/gtest.h>

#include <vector>

#include "gameplay/field/FieldTestScene.h"
#include "puzzle/records/LevelData.h"

namespace {

using namespace FieldViewTests;
using Game::Field::FieldModel;

// Short names let a 3 x 3 board be read as three rows of three, with cell 4 in the centre.
constexpr CellState W = CellState::White, G = CellState::Gray, B = CellState::Black;

std::vector<CellState> Cells(const FieldModel& model) { return model.levelData.cellsColors; }

TEST(FieldController, ATapCyclesWhiteBlackGrayAndCostsTwoClicksPerRound) {
    FieldTestScene s;
    FieldModel& model = s.Start(Unsolved3x3());
    std::vector<int> clicks;
    model.clicksCountChanged.Add([&](int n) { clicks.push_back(n); });
    for (CellState expected : {B, G, W}) {
        s.Tap(4);
        EXPECT_EQ(model.GetCell(4), expected);
    }
    EXPECT_EQ(model.levelData.clickCount, 2);
    // Three taps raise the event twice, each time with the running total; the remaining tap of the
    // round is free and raises nothing.
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.controller->LastChangedCell(), 4);
    // The free tap vibrates too, hence three entries for two clicks.
    EXPECT_EQ(s.native.application->vibrations, (std::vector<std::int64_t>{30, 30, 30}));
    // Each tap took a snapshot first: three undos walk back to the start.
    EXPECT_TRUE(model.Undo());
    // The board went W, B, G, W, so the first undo lands on G and the other two on B and W.
    EXPECT_EQ(model.GetCell(4), G);
    EXPECT_TRUE(model.Undo());
    EXPECT_TRUE(model.Undo());
    EXPECT_EQ(model.GetCell(4), W);
}

TEST(FieldController, LongPressShadesAndSurrounds) {
    struct Case {
        const char* name;
        std::vector<CellState> before;
        int index;
        std::vector<CellState> after;
        // One click for each cell whose state changes. In the last row cell 3 goes from G to B and
        // cells 0, 4 and 6 from W to G, which makes 4.
        int clicks;
    };
    const std::vector<Case> cases{
        {"centre", {W, W, W, W, W, W, W, W, W}, 4, {W, G, W, G, B, G, W, G, W}, 5},
        {"corner", {W, W, W, W, W, W, W, W, W}, 0, {B, G, W, G, W, W, W, W, W}, 3},
        {"black neighbours turn gray", {W, B, W, W, W, W, W, W, W}, 4, {W, G, W, G, B, G, W, G, W}, 5},
        {"already done", {W, G, W, G, B, G, W, G, W}, 4, {W, G, W, G, B, G, W, G, W}, 0},
        {"gray cell on the edge", {W, W, W, G, W, W, W, W, W}, 3, {G, W, W, B, G, W, G, W, W}, 4},
    };
    for (const Case& c : cases) {
        FieldTestScene s;
        FieldModel& model = s.Start(Unsolved3x3());
        // Writing the board through the model adds no clicks, so the totals below come from the
        // long press alone.
        for (int i = 0; i < 9; ++i) model.SetCell(i, c.before[static_cast<std::size_t>(i)]);
        std::vector<int> clicks;
        model.clicksCountChanged.Add([&](int n) { clicks.push_back(n); });
        s.LongPress(c.index);
        EXPECT_EQ(Cells(model), c.after) << c.name;
        EXPECT_EQ(model.levelData.clickCount, c.clicks) << c.name;
        // A long press raises one event with the final total, not one for each changed cell.
        EXPECT_EQ(clicks, std::vector<int>{c.clicks}) << c.name << ": the click event is raised even for 0";
        EXPECT_EQ(s.controller->LastChangedCell(), c.index) << c.name;
    }
}

TEST(FieldController, LongPressTurnsAHintFixedBlackNeighbourGray) {
    FieldTestScene s;
    FieldModel& model = s.Start(Unsolved3x3());
    model.SetCell(1, B);
    // The hint mark protects a cell from presses on itself, but not from a long press on the cell
    // beside it.
    model.levelData.hintsMap[1] = true;
    s.LongPress(4);
    EXPECT_EQ(model.GetCell(1), G);
}

TEST(FieldController, HintFixedCellsIgnoreTapsAndLongPresses) {
    FieldTestScene s;
    FieldModel& model = s.Start(Unsolved3x3());
    model.SetCell(4, B);
    model.levelData.hintsMap[4] = true;
    s.Tap(4);
    s.LongPress(4);
    EXPECT_EQ(model.GetCell(4), B);
    // Cell 3 would have turned gray had the long press gone through, so the press is dropped as a
    // whole and not just for the fixed cell.
    EXPECT_EQ(model.GetCell(3), W);
    EXPECT_EQ(model.levelData.clickCount, 0);
    EXPECT_FALSE(model.Undo()) << "no snapshot was taken";
    EXPECT_TRUE(s.native.application->vibrations.empty());
}

TEST(FieldController, NoVibrationWhenItIsOff) {
    FieldTestScene s;
    // The scene's constructor turns vibration on, so it has to be switched off after that.
    s.settings.SetVibration(false);
    s.Start(Unsolved3x3());
    s.Tap(0);
    s.LongPress(8);
    EXPECT_TRUE(s.native.application->vibrations.empty());
}

TEST(FieldController, MistakesShowOnlyWithHighlighting) {
    for (bool highlight : {true, false}) {
        FieldTestScene s({300, 300}, highlight);
        s.Start(Unsolved3x3());
        s.Tap(4);
        s.Tap(5);  // two black cells side by side
        // Lets the colour animation finish before the background is compared below.
        s.Frames(0.3f);
        const auto expected = highlight ? CellAdditionalState::Error : CellAdditionalState::None;
        EXPECT_EQ(s.Cell(4).AdditionalState(), expected) << highlight;
        EXPECT_EQ(s.Cell(5).AdditionalState(), expected) << highlight;
        // Cell 3 touches black cell 4 but is white, so it is no part of the mistake.
        EXPECT_EQ(s.Cell(3).AdditionalState(), CellAdditionalState::None);
        if (highlight) {
            EXPECT_TRUE(SameColor(s.Cell(4).Background()->GetColor(), s.ThemeColor("cell_error")));
        }
        s.Tap(5);  // Gray: no longer a mistake
        // Cell 4 was not tapped, yet its mark goes as well: the mistake lay in the pair, and
        // changing one cell resolves it for both.
        EXPECT_EQ(s.Cell(4).AdditionalState(), CellAdditionalState::None) << highlight;
        EXPECT_EQ(s.Cell(5).AdditionalState(), CellAdditionalState::None) << highlight;
        EXPECT_TRUE(s.view->LastMistakes().empty());
    }
}

TEST(FieldController, AContinuedGameShowsItsMistakesAtOnce) {
    FieldTestScene s;
    const LevelConfig level = Unsolved3x3();
    Game::Levels::LevelData data(level, 0.0f, 0);
    data.cellsColors[4] = B;
    data.cellsColors[5] = B;
    // Passing saved level data continues a game instead of starting one. No frame runs before the
    // checks, so the mistakes must be marked during Initialize.
    s.controller->Initialize(NoHints(), level, std::move(data));
    EXPECT_EQ(s.Cell(4).AdditionalState(), CellAdditionalState::Error);
    EXPECT_EQ(s.Cell(5).AdditionalState(), CellAdditionalState::Error);
    EXPECT_EQ(s.Cell(4).State(), B);
}

TEST(FieldController, AWinStopsInputAndStartsTheWaveFromTheLastCell) {
    FieldTestScene s;
    FieldModel& model = s.Start(OneMoveToWin());
    int wins = 0;
    model.win.Add([&] { ++wins; });
    // Shading cell 0 removes one of the two 1s in the top row of the 2 x 2 level, which solves it.
    s.Tap(0);
    ASSERT_EQ(wins, 1);
    EXPECT_TRUE(model.Completed());
    s.Tap(3);
    EXPECT_EQ(model.GetCell(3), W) << "taps after the win are ignored";
    // The wave tints the unshaded cells and brings them back.
    const Engine::Color white = s.ThemeColor("cell_white");
    // Cell 3 lies diagonally across from the tapped cell, and the wave has reached it within 0.2
    // s.
    s.scene->Frame(0.2f);
    EXPECT_NE(s.Cell(3).Background()->GetColor(), white);
    s.Frames(1.0f);
    EXPECT_TRUE(SameColor(s.Cell(3).Background()->GetColor(), white));
}

TEST(FieldController, PausingStopsTheClockAndHidesTheNumbers) {
    FieldTestScene s;
    FieldModel& model = s.Start(Unsolved3x3());
    // The test starts the clock itself; otherwise the time would stand still with or without the
    // pause.
    model.StartTimeTracker();
    s.Tap(4);
    s.Frames(1.0f, 0.1f);
    s.controller->SetPaused(true);
    EXPECT_TRUE(s.controller->paused());
    const float atPause = model.levelData.timePlayed;
    s.Frames(3.0f, 0.1f);
    EXPECT_NEAR(model.levelData.timePlayed, atPause, 1e-4);
    EXPECT_TRUE(s.Cell(4).Hidden());
    EXPECT_FALSE(s.Cell(4).Number()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(SameColor(s.Cell(4).Background()->GetColor(), s.ThemeColor("cell_white"))) << "hidden cells look White";
    // The cell kept its Black state while hidden, so it shows black again at once, with no frame
    // in between.
    s.controller->SetPaused(false);
    EXPECT_FALSE(s.Cell(4).Hidden());
    EXPECT_TRUE(s.Cell(4).Number()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(SameColor(s.Cell(4).Background()->GetColor(), s.ThemeColor("cell_black")));
    s.Frames(1.5f, 0.1f);
    // A loose bound: 1.5 s of frames must add more than 0.5 s, which proves the clock runs again
    // without pinning its exact step.
    EXPECT_GT(model.levelData.timePlayed, atPause + 0.5f);
}

TEST(FieldController, ANewGameReplacesTheOldModelAndItsListeners) {
    FieldTestScene s;
    FieldModel& first = s.Start(Unsolved3x3());
    // Holds the first model alive, since the reference above would dangle once the controller
    // replaces it.
    auto keep = s.controller->SharedModel();
    s.Start(OneMoveToWin());
    first.SetCell(0, B);  // the old model no longer reaches the view
    EXPECT_EQ(s.Cell(0).State(), W);
    s.Tap(0);
    // The tap counts in the new model alone; a listener left over from the first game would show
    // up here.
    EXPECT_EQ(first.levelData.clickCount, 0);
    EXPECT_EQ(s.controller->model()->levelData.clickCount, 1);
}

TEST(FieldController, ADisposedControllerLeavesAReusedViewAlone) {
    FieldTestScene s;
    s.Start(Unsolved3x3());
    s.controller->Dispose();
    // Declared after the scene and so destroyed before it, while the view it refers to still
    // exists.
    auto next = std::make_unique<Game::Field::FieldController>(*s.view, s.viewSettings, s.settings);
    next->Initialize(NoHints(), OneMoveToWin(), 0);
    s.scene->Frame();
    s.controller.reset();  // the old controller goes only now, as a closed window's does
    s.Tap(0);
    // The old controller's destructor ran after the new one had hooked up the view. Had it cleared
    // the view's handlers again, this tap would be lost and the count would be 0.
    EXPECT_EQ(next->model()->levelData.clickCount, 1);
}

TEST(FieldController, OutlivingItsViewIsSafe) {
    FieldTestScene s;
    s.Start(Unsolved3x3());
    s.fieldObject->Destroy();
    s.scene->Frame();
    // The view's object was destroyed a frame earlier, so pausing must cope with a view that is
    // gone.
    EXPECT_NO_THROW(s.controller->SetPaused(true));
    s.controller->Dispose();
    EXPECT_EQ(s.controller->model(), nullptr);
}

}  // namespace
