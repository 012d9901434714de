#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutBoundary.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MaxWidthFitter.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::Alignment;
using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

namespace {

// A child's rectangle measured from its parent's upper-left corner, y downwards, as a
// layout reads.
Rect FromTopLeft(Engine::GameObject& child) {
    // The child must have a parent with a rectangle, as ParentRect is used without a check. Scale
    // and rotation play no part in the result.
    auto& rt = RectTransform::Of(child);
    Rect parent = rt.ParentRect()->GetRect();
    Rect local = rt.GetRect();
    Vector2 pos = rt.LocalPosition();
    // A local rectangle is relative to the object's own origin, so the position moves it into the
    // parent's space. With a parent from x -100 and top 75, and a child with x -15 and top 10 at
    // (-80, 59), left is -15 - 80 + 100 = 5 and top is 75 - (10 + 59) = 6.
    float left = local.x + pos.x - parent.x;
    float top = parent.YMax() - (local.YMax() + pos.y);
    return {left, top, local.width, local.height};
}

// Takes the numbers in the order FromTopLeft returns them: left, top, width, height, with y
// counted downwards.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct GridCase {
    const char* name;
    Alignment alignment;
    Vector2 firstCell;  // expected upper-left of child 0, from the group's upper-left
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

// 7 cells of 30 x 20, 3 columns, spacing 2 x 4, padding 5 (left, right, top, bottom 5,
// 7, 6, 8) in a 200 x 150 group: the block is 94 x 68.
TEST_P(GridLayout, PlacesCellsRowByRowInsideAlignedBlock) {
    const GridCase& c = GetParam();
    EngineTest::UiTestScene scene;
    auto* group = scene.Add("Grid", AnchorPreset::Center, {200, 150});
    auto* grid = group->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid->SetCellSize({30, 20});
    grid->SetSpacing({2, 4});
    grid->SetPadding({5, 7, 6, 8});
    grid->SetChildAlignment(c.alignment);
    std::vector<Engine::GameObject*> cells;
    // The cells start at 1 x 1, so the 30 x 20 checked below can only come from the grid.
    for (int i = 0; i < 7; ++i) cells.push_back(scene.Add("Cell" + std::to_string(i), AnchorPreset::Center, {1, 1}, {}, group));
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*group));

    for (int i = 0; i < 7; ++i) {
        int column = i % 3, row = i / 3;
        // A column is 30 + 2 = 32 wide and a row 20 + 4 = 24 high. Cell 5 is in column 2 of row 1,
        // which puts it 64 right of and 24 below the first cell.
        ExpectRect(FromTopLeft(*cells[i]), c.firstCell.x + column * 32, c.firstCell.y + row * 24, 30, 20);
    }
    // The block is 3 * 30 + 2 * 2 = 94 by 3 * 20 + 2 * 4 = 68. The preferred size adds padding of
    // 5 + 7 and 6 + 8 and does not depend on the group's 200 x 150.
    Vector2 preferred = grid->PreferredSize();
    EXPECT_NEAR(preferred.x, 94 + 12, 1e-3f);
    EXPECT_NEAR(preferred.y, 68 + 14, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    GridLayoutGroup, GridLayout,
    ::testing::Values(GridCase{"upper_left", Alignment::UpperLeft, {5, 6}},
                      GridCase{"middle_center", Alignment::MiddleCenter, {5 + (188 - 94) / 2.0f, 6 + (136 - 68) / 2.0f}},
                      GridCase{"lower_right", Alignment::LowerRight, {5 + 188 - 94, 6 + 136 - 68}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridLayoutGroup, SkipsInactiveAndIgnoredChildren) {
    EngineTest::UiTestScene scene;
    auto* group = scene.Add("Grid", AnchorPreset::Center, {100, 100});
    auto* grid = group->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount, 2);
    grid->SetCellSize({10, 10});
    auto* a = scene.Add("A", AnchorPreset::Center, {1, 1}, {}, group);
    auto* hidden = scene.Add("Hidden", AnchorPreset::Center, {1, 1}, {}, group);
    hidden->SetActive(false);
    auto* badge = scene.Add("Badge", AnchorPreset::Center, {7, 7}, {}, group);
    badge->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    auto* b = scene.Add("B", AnchorPreset::Center, {1, 1}, {}, group);
    scene.ui.UpdateLayout();
    ExpectRect(FromTopLeft(*a), 0, 0, 10, 10);
    // B is the fourth child but takes the second cell, since the hidden one and the badge use up
    // none. The badge also keeps its own width of 7.
    ExpectRect(FromTopLeft(*b), 10, 0, 10, 10);
    EXPECT_NEAR(RectTransform::Of(*badge).GetRect().width, 7, 1e-4f);
}

TEST(GridLayoutGroup, RejectsAZeroColumnCount) {
    EngineTest::UiTestScene scene;
    auto* grid = scene.Add("Grid", AnchorPreset::Center, {100, 100})->AddComponent<Engine::UI::GridLayoutGroup>();
    // The setter itself refuses the count, before a layout pass could use it.
    EXPECT_THROW(grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount, 0),
                 Engine::ArgumentOutOfRangeException);
}

TEST(VerticalLayoutGroup, StacksChildrenWithSpacingPaddingAndAlignment) {
    EngineTest::UiTestScene scene;
    auto* column = scene.Add("Column", AnchorPreset::Center, {200, 300});
    auto* group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetSpacing(10);
    // Padding is given as left, right, top, bottom, so 200 - 4 - 6 = 190 is left across.
    group->SetPadding({4, 6, 8, 0});
    group->SetChildAlignment(Alignment::UpperCenter);
    auto* a = scene.Add("A", AnchorPreset::Center, {100, 40}, {}, column);
    auto* b = scene.Add("B", AnchorPreset::Center, {50, 20}, {}, column);
    scene.ui.UpdateLayout();
    // Across: centred in the 190 units between the paddings.
    ExpectRect(FromTopLeft(*a), 4 + (190 - 100) / 2.0f, 8, 100, 40);
    // The second child starts below the top padding, the first child and one gap: 8 + 40 + 10 =
    // 58. Both children keep their own sizes, because the group was not told to control them.
    ExpectRect(FromTopLeft(*b), 4 + (190 - 50) / 2.0f, 58, 50, 20);
    EXPECT_NEAR(group->PreferredSize().y, 8 + 40 + 10 + 20, 1e-3f);
}

TEST(HorizontalLayoutGroup, ControlledChildrenExpandToShareTheRow) {
    EngineTest::UiTestScene scene;
    auto* row = scene.Add("Row", AnchorPreset::Center, {300, 50});
    auto* group = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    group->SetSpacing(12);
    group->SetPadding(Engine::UI::Padding::All(6));
    // Lets the group overwrite the children's 10 x 10. Expanding then hands out the space left
    // over after the preferred widths.
    group->SetControlChildSize(true, true);
    group->SetChildForceExpand(true, true);
    auto* ok = scene.Add("Ok", AnchorPreset::Center, {10, 10}, {}, row);
    auto* cancel = scene.Add("Cancel", AnchorPreset::Center, {10, 10}, {}, row);
    ok->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(100);
    cancel->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(60);
    scene.ui.UpdateLayout();
    // 288 inside, 12 spacing: 276 for 160 preferred, 116 spare, 58 each.
    ExpectRect(FromTopLeft(*ok), 6, 6, 158, 38);
    // The second child starts at 176 and ends at 176 + 118 = 294, exactly the right padding away
    // from 300. The height is 50 - 2 * 6 = 38.
    ExpectRect(FromTopLeft(*cancel), 6 + 158 + 12, 6, 118, 38);
}

TEST(ContentSizeFitter, FitsAGroupAroundItsChildren) {
    EngineTest::UiTestScene scene;
    // Starts at zero size, so the final size comes from the children alone: the widest, 120, and
    // 30 + 5 + 30 = 65.
    auto* list = scene.Add("List", AnchorPreset::TopLeft, {0, 0});
    auto* group = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetSpacing(5);
    list->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize,
                                                                Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    scene.Add("A", AnchorPreset::Center, {80, 30}, {}, list);
    scene.Add("B", AnchorPreset::Center, {120, 30}, {}, list);
    scene.ui.UpdateLayout();
    Vector2 size = RectTransform::Of(*list).Size();
    EXPECT_NEAR(size.x, 120, 1e-3f);
    EXPECT_NEAR(size.y, 65, 1e-3f);
}

TEST(ContentSizeFitter, WrappedLabelGrowsInHeightOnly) {
    EngineTest::UiTestScene scene;
    auto* text = scene.Add("Text", AnchorPreset::TopLeft, {120, 10});
    auto* label = text->AddComponent<Engine::UI::Label>("one two three four five six seven eight nine ten");
    // The width stays unconstrained at 120 and sets where the text wraps; the height then follows
    // from the number of lines.
    text->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::Unconstrained,
                                                                Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    scene.ui.UpdateLayout();
    Vector2 size = RectTransform::Of(*text).Size();
    EXPECT_NEAR(size.x, 120, 1e-3f);
    EXPECT_GT(label->Layout().LineCount(), 2);
    // Compared with the label's own layout rather than a number, so the check holds for whatever
    // line height the font has.
    EXPECT_NEAR(size.y, label->Layout().ContentSize().y, 1e-3f);
}

// Children sized by their own fitters are placed by their fitted sizes in one forced
// rebuild, and a fitter around them sees those sizes too: a view that measures right
// after building must not read last frame's layout.
TEST(LayoutRebuilder, OneForcedRebuildPlacesAndWrapsFittedChildren) {
    EngineTest::UiTestScene scene;
    auto* list = scene.Add("List", AnchorPreset::TopLeft, {0, 0});
    auto* group = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetSpacing(5);
    using Fit = Engine::UI::ContentSizeFitter::FitMode;
    list->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Fit::PreferredSize, Fit::PreferredSize);
    std::vector<Engine::GameObject*> items;
    for (const char* text : {"First", "A longer second line"}) {
        auto* item = scene.Add(text, AnchorPreset::Center, {100, 100}, {}, list);
        // Without wrapping the preferred width is that of the whole text on one line, not one
        // bound to the initial 100.
        item->AddComponent<Engine::UI::Label>(text)->SetWrap(false);
        item->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Fit::PreferredSize, Fit::PreferredSize);
        items.push_back(item);
    }
    // A single call has to settle three things that depend on each other: the items' fitted sizes,
    // their places in the column and the size of the list around them.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*list));
    Rect first = FromTopLeft(*items[0]);
    Rect second = FromTopLeft(*items[1]);
    ASSERT_GT(first.height, 0);
    // Shows that the item was fitted at all: an untouched one would still be 100 high and the sums
    // below could agree by accident.
    EXPECT_LT(first.height, 100);
    EXPECT_NEAR(second.y, first.height + 5, 1e-3f);
    Vector2 size = RectTransform::Of(*list).Size();
    EXPECT_NEAR(size.x, std::max(first.width, second.width), 1e-3f);
    EXPECT_NEAR(size.y, first.height + 5 + second.height, 1e-3f);
}

// A column fills a narrow parent less its margins, stops at its maximum in a wide one,
// stays centred, follows the parent at once when it changes, and keeps its own height.
TEST(MaxWidthFitter, FillsNarrowParentsAndStopsAtItsMaximumCentred) {
    EngineTest::UiTestScene scene(400, 800);
    auto* column = scene.Add("column", AnchorPreset::BottomStretch, {0, 300});
    column->AddComponent<Engine::UI::MaxWidthFitter>()->Set(480, 16);
    // The width is the screen less 16 on both sides, held between 0 and 480. 400 gives 368, 512
    // just reaches 480, and 1280 leaves (1280 - 480) / 2 = 400 on the left. At 20 the margins
    // exceed the parent, so the width is 0 rather than negative, centred at 10.
    struct Case {
        int width;
        float x, w;
    } cases[] = {{400, 16, 368}, {512, 16, 480}, {1280, 400, 480}, {20, 10, 0}};
    for (const Case& c : cases) {
        Engine::Screen::Set(c.width, 800, 1.0f);
        scene.ui.UpdateLayout();
        // The column is anchored to the bottom, so its top lies 800 - 300 = 500 below the top of
        // the screen at any width.
        ExpectRect(FromTopLeft(*column), c.x, 500, c.w, 300);
    }
    // The first call fails for its maximum of 0, the second for its negative margin alone.
    EXPECT_THROW(column->GetComponent<Engine::UI::MaxWidthFitter>()->Set(0, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(column->GetComponent<Engine::UI::MaxWidthFitter>()->Set(100, -1), Engine::ArgumentOutOfRangeException);
}

}  // namespace

TEST(LayoutElement, ARowMadeForTextGrowsWithTheTextScaleAndOtherRowsKeepTheirHeight) {
    EngineTest::UiTestScene scene;
    auto* column = scene.Add("Column", AnchorPreset::TopStretch, {0, 0});
    auto* group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetControlChildSize(true, true);
    group->SetChildForceExpand(true, false);
    auto row = [&](const char* name, bool followsText) {
        auto* object = scene.Add(name, AnchorPreset::TopLeft, {10, 10}, {}, column);
        auto* element = object->AddComponent<Engine::UI::LayoutElement>();
        element->SetPreferredHeight(40);
        element->SetHeightFollowsTextScale(followsText);
        return object;
    };
    auto* title = row("Title", true);
    auto* button = row("Button", false);
    scene.ui.SetTextScale(1.5f);
    scene.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(RectTransform::Of(*title).Size().y, 60);
    EXPECT_FLOAT_EQ(RectTransform::Of(*button).Size().y, 40);
    scene.ui.SetTextScale(1.0f);
    scene.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(RectTransform::Of(*title).Size().y, 40);
}

// The screen is laid out again only after something it reads changed; a label inside a
// layout boundary is laid out alone. Each change is checked for the layout it must bring
// (a stale layout is the fault to catch) and a still frame for the work it must not.
TEST(UiSystemLayout, RunsOnlyAfterAChangeAndALabelInABoundaryAlone) {
    EngineTest::UiTestScene scene;
    auto* column = scene.Add("Column", AnchorPreset::TopLeft, {200, 0});
    auto* group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetControlChildSize(true, true);
    column->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::Unconstrained,
                                                                  Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* row = Engine::GameObject::Create("Row", column);
    auto* text = row->AddComponent<Engine::UI::Label>("one line");
    text->SetFontSize(20);
    auto* clockObject = scene.Add("Clock", AnchorPreset::TopRight, {80, 30});
    clockObject->AddComponent<Engine::UI::LayoutBoundary>();
    auto* clock = clockObject->AddComponent<Engine::UI::Label>("00:00");
    clockObject->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize,
                                                                       Engine::UI::ContentSizeFitter::FitMode::Unconstrained);
    for (int i = 0; i < 3; ++i) scene.ui.UpdateLayout();  // settles

    auto full = [&] { return scene.ui.FullLayoutCount(); };
    auto alone = [&] { return scene.ui.AloneLayoutCount(); };
    std::uint64_t fullBefore = full(), aloneBefore = alone();
    scene.ui.UpdateLayout();
    EXPECT_EQ(full(), fullBefore) << "a still frame lays nothing out";
    EXPECT_EQ(alone(), aloneBefore);

    // A label outside any boundary: its group and the fitter around it follow.
    const float oneLine = RectTransform::Of(*column).Size().y;
    text->SetText("one line\nand a second");
    scene.ui.UpdateLayout();
    EXPECT_EQ(full(), fullBefore + 1);
    EXPECT_GT(RectTransform::Of(*column).Size().y, oneLine);

    // The clock inside its boundary: fitted to its new text, nothing else laid out.
    for (int i = 0; i < 3; ++i) scene.ui.UpdateLayout();
    fullBefore = full();
    aloneBefore = alone();
    const float clockWidth = RectTransform::Of(*clockObject).Size().x;
    clock->SetText("00:00:00");
    scene.ui.UpdateLayout();
    EXPECT_EQ(full(), fullBefore);
    EXPECT_EQ(alone(), aloneBefore + 1);
    EXPECT_GT(RectTransform::Of(*clockObject).Size().x, clockWidth);

    // A rectangle, an activation and a group's setting each lay the screen out again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a rectangle",
         [&] {
             RectTransform::Of(*column).SetSizeDelta({240, 0});
         }},
        {"an activation", [&] { row->SetActive(false); }},
        {"a group's spacing", [&] { group->SetSpacing(6); }},
        {"the text scale", [&] { scene.ui.SetTextScale(1.25f); }},
    };
    for (const auto& [what, change] : changes) {
        for (int i = 0; i < 3; ++i) scene.ui.UpdateLayout();
        fullBefore = full();
        change();
        scene.ui.UpdateLayout();
        EXPECT_EQ(full(), fullBefore + 1) << what;
    }
    EXPECT_EQ(RectTransform::Of(*column).Size().y, 0.0f) << "the hidden row no longer counts";
}
