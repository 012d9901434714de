#include "gameplay/field/FieldView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/field/FieldTestScene.h"

namespace {

using namespace FieldViewTests;
using Engine::UI::RectTransform;

// Values run from 1 to 9 and start over, so a cell's text follows from its index: cell 10 holds 10
// % 9 + 1 = 2.
LevelConfig Square(int side) {
    std::vector<int> numbers;
    for (int i = 0; i < side * side; ++i) numbers.push_back(i % 9 + 1);
    return Level(side, side, numbers);
}

TEST(FieldView, MeasuresWholeCells) {
    struct Case {
        float width, height;
        int columns, rows;
        float spacing;
        FieldView::GridMetrics expected;
    };
    // The gaps come off first, the rest is split and rounded down, and the field shrinks to what
    // whole cells fill. For width 300, 9 columns and spacing 1, (300 - 8) / 9 = 32.4 gives 32, and
    // 9 * 32 + 8 = 296. A single cell has no gap and keeps the full 100.
    for (Case c : {Case{300, 300, 9, 9, 1, {32, 32, 296, 296}}, Case{300, 300, 5, 5, 1, {59, 59, 299, 299}},
                   Case{300, 200, 6, 4, 2, {48, 48, 298, 198}}, Case{100, 100, 1, 1, 1, {100, 100, 100, 100}},
                   Case{301, 301, 3, 3, 0, {100, 100, 300, 300}}}) {
        const auto m = FieldView::Measure(c.width, c.height, c.columns, c.rows, c.spacing);
        EXPECT_FLOAT_EQ(m.cellWidth, c.expected.cellWidth) << c.width << "x" << c.columns;
        EXPECT_FLOAT_EQ(m.cellHeight, c.expected.cellHeight) << c.height << "x" << c.rows;
        EXPECT_FLOAT_EQ(m.fieldWidth, c.expected.fieldWidth) << c.width << "x" << c.columns;
        EXPECT_FLOAT_EQ(m.fieldHeight, c.expected.fieldHeight) << c.height << "x" << c.rows;
    }
}

TEST(FieldView, LaysTheCellsOutInTheShrunkField) {
    FieldTestScene s;
    s.Start(Square(9));
    auto* grid = s.view->CellsContainer();
    EXPECT_EQ(grid->CellSize(), Engine::Vector2(32, 32));
    EXPECT_EQ(grid->Spacing(), Engine::Vector2(1, 1));
    EXPECT_EQ(grid->ConstraintCount(), 9);
    EXPECT_EQ(RectTransform::Of(*s.fieldObject).Size(), Engine::Vector2(296, 296));
    ASSERT_EQ(s.view->Cells().size(), 81u);
    // Cell 10 is row 1, column 1: one cell and one spacing in from the upper-left corner.
    const auto corners = RectTransform::Of(s.Cell(10).GetGameObject()).GetWorldCorners();
    const auto field = RectTransform::Of(*s.fieldObject).GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].x - field[1].x, 33.0f);
    EXPECT_FLOAT_EQ(field[1].y - corners[1].y, 33.0f);
    EXPECT_EQ(s.Cell(10).Number()->Text(), "2");
}

TEST(FieldView, PutsTheCellsIntoTheGivenContainer) {
    FieldTestScene s;
    auto* gridObject = s.scene->Add("Grid", Engine::UI::AnchorPreset::Center, {200, 100}, {}, s.fieldObject);
    auto* grid = gridObject->AddComponent<Engine::UI::GridLayoutGroup>();
    // Set ahead of Start, so the field object gets no layout group of its own. The cell size then
    // comes from this 200 x 100 container: (200 - 2) / 3 = 66 and (100 - 2) / 3 = 32.7, cut to 32.
    s.view->SetCellsContainer(grid);
    s.Start(Unsolved3x3());
    EXPECT_EQ(s.view->CellsContainer(), grid);
    EXPECT_EQ(gridObject->ChildCount(), 9u);
    EXPECT_EQ(s.fieldObject->GetComponent<Engine::UI::GridLayoutGroup>(), nullptr);
    EXPECT_EQ(grid->CellSize(), Engine::Vector2(66, 32));
}

TEST(FieldView, ReusesPooledCellsForTheNextGame) {
    FieldTestScene s;
    s.Start(Square(9));
    const auto first = s.view->Cells();
    s.Start(Square(3));
    // 81 cells less the 9 in use. Pooled cells stay children of the container but inactive, which
    // is why the loop below counts active children instead of trusting ChildCount.
    EXPECT_EQ(s.view->PooledCount(), 72u);
    EXPECT_EQ(s.view->Cells()[0], first[0]);
    std::size_t active = 0;
    for (std::size_t i = 0; i < s.view->CellsContainer()->GetGameObject().ChildCount(); ++i)
        active += s.view->CellsContainer()->GetGameObject().GetChild(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 9u);
    s.Start(Square(9));
    EXPECT_EQ(s.view->CellsContainer()->GetGameObject().ChildCount(), 81u) << "no new cells";
    EXPECT_EQ(s.view->PooledCount(), 0u);
    EXPECT_EQ(s.view->Cells(), first) << "same cells in the same order";
}

TEST(FieldView, WinWaveDelaysSpreadInSquares) {
    struct Case {
        int cell, last, width;
        float delay;
    };
    // The delay grows with the larger of the row and column distances: distance / 9 * 1.1 - 0.165,
    // never below zero. Cell 30 is one step diagonally from 40, and 0.122 - 0.165 is negative, so
    // it starts at once. Cell 9 is nine columns from 0 at width 10, giving 1.1 - 0.165 = 0.935.
    for (Case c : {Case{40, 40, 9, 0.0f}, Case{30, 40, 9, 0.0f}, Case{50, 40, 9, 0.0f}, Case{0, 99, 10, 0.935f},
                   Case{9, 0, 10, 0.935f}, Case{2, 0, 9, 2.0f / 9 * 1.1f - 0.165f}, Case{20, 0, 9, 2.0f / 9 * 1.1f - 0.165f}}) {
        EXPECT_NEAR(FieldView::WinDelay(c.cell, c.last, c.width), c.delay, 1e-5f) << c.cell << " from " << c.last;
    }
}

TEST(FieldView, TheWinWaveSkipsBlackCells) {
    FieldTestScene s;
    auto& model = s.Start(Unsolved3x3());
    model.SetCell(0, CellState::Black);
    // Lets the recolouring to black finish, so that the colour stored below is the settled one.
    s.Frames(0.3f);
    auto wave = s.view->PlayWinAnimation(8);
    EXPECT_EQ(wave->PartCount(), 8u);
    const Engine::Color black = s.Cell(0).Background()->GetColor();
    s.Frames(0.4f);
    EXPECT_TRUE(SameColor(s.Cell(0).Background()->GetColor(), black));
    EXPECT_NE(s.Cell(8).Background()->GetColor(), s.ThemeColor("cell_white"));
}

TEST(FieldView, LongTapMarkingFollowsTheSetting) {
    FieldTestScene s({300, 300}, true, false);
    s.Start(Unsolved3x3());
    for (FieldCell* cell : s.view->Cells()) EXPECT_FALSE(cell->LongPressEnabled());
    // Switched after Start: cells already on the field must follow the setting without a new game.
    s.settings.SetLongTapMarking(true);
    for (FieldCell* cell : s.view->Cells()) EXPECT_TRUE(cell->LongPressEnabled());
}

TEST(FieldView, CellEventsCarryTheIndexUntilUninitialized) {
    FieldTestScene s;
    s.Start(Unsolved3x3());
    std::vector<int> clicks, presses;
    s.view->onCellClick.Add([&](int i) { clicks.push_back(i); });
    s.view->onCellLongPress.Add([&](int i) { presses.push_back(i); });
    s.Tap(7);
    s.LongPress(2);
    EXPECT_EQ(clicks, std::vector<int>{7});
    EXPECT_EQ(presses, std::vector<int>{2});
    s.view->Uninitialize();
    s.Tap(7);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST(FieldView, AMiddleClickShadesWithLongPressMarkingAndKeepsWithoutIt) {
    for (bool longTap : {true, false}) {
        FieldTestScene s({300, 300}, true, longTap);
        s.Start(Unsolved3x3());
        std::vector<int> presses, grays;
        s.view->onCellLongPress.Add([&](int i) { presses.push_back(i); });
        s.view->onCellMarkGray.Add([&](int i) { grays.push_back(i); });
        Engine::PointerEventData middle;
        middle.button = Engine::PointerButton::Middle;
        s.Cell(4).OnPointerClick(middle);
        Engine::PointerEventData shifted;
        shifted.modifiers.shift = true;
        s.Cell(5).OnPointerClick(shifted);
        if (longTap) {
            EXPECT_EQ(presses, (std::vector<int>{4, 5}));
            EXPECT_TRUE(grays.empty());
        } else {
            EXPECT_TRUE(presses.empty());
            EXPECT_EQ(grays, (std::vector<int>{4, 5})) << "not silently nothing: the cell is kept, as by a right click";
        }
    }
}

TEST(FieldView, ModelChangesRecolourTheCellAnimated) {
    FieldTestScene s;
    auto& model = s.Start(Unsolved3x3());
    model.SetCell(4, CellState::Gray);
    // Stops partway through the transition, where the colour is neither the old nor the new one.
    s.scene->Frame(0.1f);
    const Engine::Color mid = s.Cell(4).Background()->GetColor();
    EXPECT_NE(mid, s.ThemeColor("cell_white"));
    EXPECT_NE(mid, s.ThemeColor("cell_gray"));
    s.Frames(0.2f);
    EXPECT_TRUE(SameColor(s.Cell(4).Background()->GetColor(), s.ThemeColor("cell_gray")));
    EXPECT_TRUE(SameColor(s.Cell(4).Number()->GetColor(), s.ThemeColor("cell_gray_text")));
}

TEST(FieldView, IndexesOutsideTheFieldAreRefused) {
    FieldTestScene s;
    s.Start(Unsolved3x3());
    // A 3 x 3 field has indexes 0 to 8, so 9 is the first one past the end.
    EXPECT_THROW(s.view->PlayErrorBlink(9), Engine::IndexOutOfRangeException);
    EXPECT_THROW(s.view->SetCellState(-1, CellState::Black, false, false), Engine::IndexOutOfRangeException);
}

}  // namespace
