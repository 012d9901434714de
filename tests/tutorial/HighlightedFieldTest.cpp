#include "tutorial/HighlightedField.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "puzzle/records/LevelConfig.h"
#include "tutorial/HighlightedRect.h"
#include "tutorial/StepControllerCommon.h"

namespace {

using Game::Tutorial::CellRect;
using Game::Tutorial::HighlightedField;

TEST(HighlightedField, RectanglesCoverWholeCellsWithoutTrailingSpacing) {
    struct Case {
        const char* name;
        HighlightedField::FieldSize size;
        float spacing;
        CellRect rect;
        // Positions are offsets from the layer's top-left corner with y pointing up, so lower rows
        // are negative. Cells start every 105 units, and a rectangle of two cells is 2 * 100 + 5 =
        // 205 wide, including just the gap between them.
        Engine::Vector2 position, extent;
    };
    // A 310 x 310 layer: 3 cells of 100 with spacing 5, or 1 cell of 310.
    const std::vector<Case> cases{
        {"single cell field", {1, 1}, 5, {0, 0, 1, 1}, {0, 0}, {310, 310}},
        {"bottom-right cell", {3, 3}, 5, {2, 2, 1, 1}, {210, -210}, {100, 100}},
        {"a whole row", {3, 3}, 5, {0, 1, 3, 1}, {0, -105}, {310, 100}},
        {"2 x 2 block", {3, 3}, 5, {1, 0, 2, 2}, {105, 0}, {205, 205}},
    };
    EngineTest::UiTestScene scene(400, 400);
    auto* parent = scene.Add("Field", Engine::UI::AnchorPreset::Center, {310, 310});
    auto* layer = HighlightedField::Create(*parent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->Init(c.size);
        layer->SetSpacing(c.spacing);
        layer->Clear();
        layer->AddHighlight(c.rect, Engine::Color::White());
        auto& rect = layer->UsedRects().back()->Rect();
        EXPECT_NEAR(rect.AnchoredPosition().x, c.position.x, 1e-3);
        EXPECT_NEAR(rect.AnchoredPosition().y, c.position.y, 1e-3);
        EXPECT_NEAR(rect.SizeDelta().x, c.extent.x, 1e-3);
        EXPECT_NEAR(rect.SizeDelta().y, c.extent.y, 1e-3);
    }
    // Cell centres, and the finger stays the last child over the rectangles.
    layer->Init({3, 3});
    // Cell 5 is column 2, row 1, and the spacing of 5 from the last case still applies: x = 210 +
    // 50 = 260 and y = -(105 + 50) = -155.
    EXPECT_NEAR(layer->GetCellPosition(5, {0.5f, 0.5f}).x, 260, 1e-3);
    EXPECT_NEAR(layer->GetCellPosition(5, {0.5f, 0.5f}).y, -155, 1e-3);
    layer->AddHighlight({0, 0, 1, 1}, Engine::Color::White());
    EXPECT_EQ(layer->GetGameObject().GetChild(layer->GetGameObject().ChildCount() - 1), &layer->FingerObject());
}

TEST(HighlightedField, RectanglesAndTheFingerFollowAResizedField) {
    EngineTest::UiTestScene scene(400, 400);
    auto* parent = scene.Add("Field", Engine::UI::AnchorPreset::Center, {310, 310});
    auto* layer = HighlightedField::Create(*parent);
    layer->Init({3, 3});
    layer->SetSpacing(5);
    scene.Frame();
    layer->AddHighlight({2, 0, 1, 1}, Engine::Color::White());
    layer->PlaceFinger(8);
    Engine::UI::RectTransform::Of(*parent).SetSizeDelta({160, 160});  // cells of 50
    // The new geometry is read after a frame has run. Column 2 now starts at 2 * (50 + 5) = 110,
    // and the finger on cell 8 sits at that cell's centre, 110 + 25 = 135 both across and down.
    scene.Frame();
    auto& rect = layer->UsedRects().back()->Rect();
    EXPECT_NEAR(rect.AnchoredPosition().x, 110, 1e-3);
    EXPECT_NEAR(rect.SizeDelta().x, 50, 1e-3);
    EXPECT_NEAR(Engine::UI::RectTransform::Of(layer->FingerObject()).AnchoredPosition().x, 135, 1e-3);
    EXPECT_NEAR(Engine::UI::RectTransform::Of(layer->FingerObject()).AnchoredPosition().y, -135, 1e-3);
}

TEST(HighlightedField, RectanglesArePooled) {
    EngineTest::UiTestScene scene(400, 400);
    auto* parent = scene.Add("Field", Engine::UI::AnchorPreset::Center, {300, 300});
    auto* layer = HighlightedField::Create(*parent);
    layer->Init({3, 3});
    layer->AddHighlight({0, 0, 1, 1}, Engine::Color::White());
    layer->AddHighlight({1, 1, 1, 1}, Engine::Color::White());
    // A copy, because Clear empties the layer's own list and the old pointers are needed for the
    // comparison below.
    const auto made = layer->UsedRects();
    layer->Clear();
    EXPECT_TRUE(layer->IsEmpty());
    EXPECT_EQ(layer->PoolSize(), 2u);
    layer->AddHighlight({2, 2, 1, 1}, Engine::Color::White());
    layer->AddHighlight({0, 2, 1, 1}, Engine::Color::White());
    EXPECT_EQ(layer->PoolSize(), 0u);
    // The pool hands back the rectangle returned last, so the two come out in reverse order.
    EXPECT_EQ(layer->UsedRects()[0], made[1]);
    EXPECT_EQ(layer->UsedRects()[1], made[0]);
}

TEST(StepControllerCommon, BlockAroundACellIsCutAtTheEdges) {
    const Game::Levels::LevelConfig level(0, Game::Levels::GameDifficulty::Easy, 4, 3, std::vector<int>(12, 1));
    // The field is 4 wide and 3 high. Cell 5 (column 1, row 1) has room for the whole block, while
    // cell 11 (column 3, row 2) keeps only columns 2-3 and rows 1-2.
    EXPECT_EQ(Game::Tutorial::StepControllerCommon::Calculate3x3Rect(level, 0), (CellRect{0, 0, 2, 2}));
    EXPECT_EQ(Game::Tutorial::StepControllerCommon::Calculate3x3Rect(level, 5), (CellRect{0, 0, 3, 3}));
    EXPECT_EQ(Game::Tutorial::StepControllerCommon::Calculate3x3Rect(level, 11), (CellRect{2, 1, 2, 2}));
}

}  // namespace
