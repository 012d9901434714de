#include "gameplay/field/FieldCell.h"

#include <gtest/gtest.h>

#include "gameplay/field/FieldTestScene.h"

namespace {

using namespace FieldViewTests;

class FieldCellTest : public ::testing::Test {
protected:
    FieldCellTest() {
        s.Start(Unsolved3x3());
        s.view->Uninitialize();  // the cell alone, no model behind it
        cell = &s.Cell(4);
        // The view's teardown leaves the cell object in place, so it is set up again here with its
        // own settings and theme manager. Without this it would no longer repaint on theme
        // changes.
        cell->Initialize(5, s.viewSettings.m_cellSettings, &s.themes);
    }
    Engine::Color Bg() const { return cell->Background()->GetColor(); }
    // The key is looked up in the current theme on each call, so the same key gives another colour
    // after SetTheme.
    Engine::Color Key(std::string_view key) const { return s.ThemeColor(key); }

    FieldTestScene s;
    FieldCell* cell;
};

TEST_F(FieldCellTest, ChoosesItsLookByHiddenThenOverlayThenState) {
    struct Case {
        CellState state;
        CellAdditionalState overlay;
        bool hidden;
        const char* background;
        // Null where the number is hidden and its colour is not checked.
        const char* text;
    };
    // The rows build up the priority: Black alone gives cell_black, Black with Error gives
    // cell_error, and the same pair hidden gives cell_white.
    for (Case c : {Case{CellState::White, CellAdditionalState::None, false, "cell_white", "cell_white_text"},
                   Case{CellState::Gray, CellAdditionalState::None, false, "cell_gray", "cell_gray_text"},
                   Case{CellState::Black, CellAdditionalState::None, false, "cell_black", "cell_black_text"},
                   Case{CellState::Black, CellAdditionalState::Error, false, "cell_error", "cell_error_text"},
                   Case{CellState::Gray, CellAdditionalState::Right, false, "cell_right", "cell_right_text"},
                   Case{CellState::Black, CellAdditionalState::Error, true, "cell_white", nullptr}}) {
        // The cell is reused from row to row, so each batch sets all three inputs and no earlier
        // row leaks into the next.
        cell->BeginBatch().SetState(c.state, false).SetAdditionalState(c.overlay, false).SetHidden(c.hidden).EndBatch(false);
        EXPECT_TRUE(SameColor(Bg(), Key(c.background))) << c.background;
        EXPECT_EQ(cell->Number()->GetGameObject().ActiveSelf(), !c.hidden);
        if (c.text) {
            EXPECT_TRUE(SameColor(cell->Number()->GetColor(), Key(c.text))) << c.text;
        }
    }
}

TEST_F(FieldCellTest, TheStarShowsOnHintCellsInTheNumbersColour) {
    cell->SetState(CellState::Black, false).SetIsHint(true);
    EXPECT_TRUE(cell->Star()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(SameColor(cell->Star()->GetColor(), Key("cell_black_text")));
    // Hiding wins over the hint flag, which is still set at this point.
    cell->SetHidden(true);
    EXPECT_FALSE(cell->Star()->GetGameObject().ActiveSelf());
    cell->SetHidden(false).SetIsHint(false);
    EXPECT_FALSE(cell->Star()->GetGameObject().ActiveSelf());
}

TEST_F(FieldCellTest, AHiddenCellStaysHiddenThroughAnimatedChanges) {
    cell->SetHidden(true);
    cell->SetState(CellState::Black, true).SetAdditionalState(CellAdditionalState::Error, true);
    // 0.3 s outlasts the change animation, so a tween that painted over the hidden look would have
    // shown by now.
    s.Frames(0.3f);
    EXPECT_TRUE(SameColor(Bg(), Key("cell_white")));
    EXPECT_FALSE(cell->Number()->GetGameObject().ActiveSelf());
}

TEST_F(FieldCellTest, ABatchRedrawsOnceAtItsEnd) {
    cell->BeginBatch().SetState(CellState::Black, false).SetIsHint(true);
    // The batch is still open: both setters have stored their values, but the cell keeps its old
    // look until EndBatch.
    EXPECT_TRUE(SameColor(Bg(), Key("cell_white")));
    EXPECT_FALSE(cell->Star()->GetGameObject().ActiveSelf());
    cell->EndBatch(false);
    EXPECT_TRUE(SameColor(Bg(), Key("cell_black")));
    EXPECT_TRUE(cell->Star()->GetGameObject().ActiveSelf());
}

TEST_F(FieldCellTest, AnimatedChangesTakeTheAnimationDuration) {
    cell->SetState(CellState::Black, true);
    EXPECT_TRUE(SameColor(Bg(), Key("cell_white")));
    s.scene->Frame(0.1f);
    EXPECT_NE(Bg(), Key("cell_white"));
    EXPECT_NE(Bg(), Key("cell_black"));
    // The two frames add up to 0.21 s, so the animation must last longer than 0.1 s and be over by
    // 0.21 s.
    s.scene->Frame(0.11f);
    EXPECT_TRUE(SameColor(Bg(), Key("cell_black")));
    EXPECT_FALSE(cell->IsAnimating());
}

TEST_F(FieldCellTest, BlinksHoldTheOverlayLookThenReturn) {
    for (bool error : {true, false}) {
        cell->SetState(CellState::Gray, false);
        error ? cell->PlayErrorBlink() : cell->PlayRightBlink();
        const char* key = error ? "cell_error" : "cell_right";
        // The checks fall at 0.25 s, 0.45 s and 0.95 s after the blink starts: overlay reached,
        // overlay held, state colour back with the overlay cleared.
        s.Frames(0.25f);
        EXPECT_TRUE(SameColor(Bg(), Key(key))) << key;
        s.Frames(0.2f);
        EXPECT_TRUE(SameColor(Bg(), Key(key))) << key << ": still held";
        s.Frames(0.5f);
        EXPECT_TRUE(SameColor(Bg(), Key("cell_gray"))) << key;
        EXPECT_EQ(cell->AdditionalState(), CellAdditionalState::None);
    }
}

TEST_F(FieldCellTest, ThemeChangesRepaint) {
    cell->SetState(CellState::Black, false);
    s.themes.SetTheme(ColorThemes::QuendaThemeKey::Dark);
    // No frame has run since SetTheme, so an idle cell must repaint within that call.
    EXPECT_TRUE(SameColor(Bg(), Key("cell_black")));
    EXPECT_TRUE(SameColor(cell->Number()->GetColor(), Key("cell_black_text")));
    cell->SetState(CellState::Gray, true);
    // The theme changes 0.05 s into the tween. The cell must keep animating and still end on the
    // new theme's gray, not on the dark gray it set out for.
    s.scene->Frame(0.05f);
    s.themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
    EXPECT_TRUE(cell->IsAnimating()) << "a change during an animation animates";
    s.Frames(0.3f);
    EXPECT_TRUE(SameColor(Bg(), Key("cell_gray")));
}

TEST_F(FieldCellTest, UninitializedCellsNoLongerFollowTheTheme) {
    cell->SetState(CellState::Black, false);
    // Copied before the switch, because Key would return the dark colour afterwards.
    const Engine::Color light = Bg();
    cell->Uninitialize();
    s.themes.SetTheme(ColorThemes::QuendaThemeKey::Dark);
    EXPECT_TRUE(SameColor(Bg(), light));
}

TEST_F(FieldCellTest, TheWinAnimationTintsTheStateColourThereAndBack) {
    const Engine::Color tint{0.5f, 0.5f, 1.0f, 1.0f};
    auto tween = cell->PlayWinAnimation(tint, 0.275f);
    // Five steps of 0.055 s land exactly on 0.275 s, where the tint is at its strongest.
    s.Frames(0.275f, 0.275f / 5);
    const Engine::Color white = Key("cell_white");
    const Engine::Color peak = Bg();
    // The tint multiplies the state colour channel by channel: 0.5 halves the red, 1.0 leaves the
    // blue as it was.
    EXPECT_NEAR(peak.r, white.r * 0.5f, 0.02f);
    EXPECT_NEAR(peak.b, white.b, 0.02f);
    s.Frames(0.3f, 0.275f / 5);
    EXPECT_TRUE(SameColor(Bg(), white));
}

// The tutorial's last right move starts the wave while its cell still blinks: the cell
// ends in its state's colour, not the blink's.
TEST_F(FieldCellTest, TheWinAnimationOverABlinkEndsInTheStatesColour) {
    for (float into : {0.0f, 0.1f, 0.5f}) {
        SCOPED_TRACE(into);
        cell->SetState(CellState::Gray, false);
        cell->PlayRightBlink();
        s.Frames(into);
        auto tween = cell->PlayWinAnimation({0.5f, 0.5f, 1.0f, 1.0f}, 0.275f);
        s.Frames(1.5f);
        EXPECT_TRUE(SameColor(Bg(), Key("cell_gray")));
        EXPECT_EQ(cell->Mark()->Text(), FieldCell::GRAY_MARK);
    }
}

}  // namespace
