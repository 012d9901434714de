// Draws the game screen with the offscreen renderer in the light theme, during play and
// paused, checks colours where the look puts them, and keeps the pictures
// (QUENDA_SCREENSHOT_DIR, else the test temporary folder) for a person to look at.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "ui/framework/support/OffscreenScreenshot.h"
#include "ui/windows/game/GameTestScene.h"
#include "ui/windows/game/StatusBarView.h"

namespace {

namespace Keys = ColorThemes::ColorKeys;

class GameScreenScreenshot : public ::testing::Test,
                             public GameScreenTest::Scene,
                             protected FrameworkTest::OffscreenScreenshot {
protected:
    void Render(const std::string& name) {
        scene.Frame();
        SaveFrame(scene.ui, name);
    }

    void ExpectColor(Engine::GameObject& element, Engine::Vector2 fraction, std::string_view key, const std::string& where) {
        ExpectNear(PixelIn(element, fraction), themes.GetColor(key), where);
    }
};

TEST_F(GameScreenScreenshot, PlayingAndPausedInTheLightTheme) {
    OpenNew();
    TapCell(4);
    Advance(1.0f);
    Render("game_screen_playing");
    ExpectColor(view->fieldView()->Cell(4)->GetGameObject(), {0.5f, 0.85f}, Keys::CellBlack, "the shaded cell");
    ExpectColor(view->fieldView()->Cell(0)->GetGameObject(), {0.5f, 0.85f}, Keys::CellWhite, "a white cell");
    ExpectColor(view->m_undoButton->GetGameObject(), {0.5f, 0.08f}, Keys::Surface, "the undo button");
    ExpectColor(*view->GetGameObject().Find("Frame/SafeArea/Banner"), {0.5f, 0.5f}, Keys::BannerBackground, "the banner strip");
    ExpectColor(view->statusBarView()->GetGameObject(), {0.5f, 0.05f}, Keys::Background, "behind the status bar");

    // The field sits between the bars with its margins and is square for a square level.
    const auto corners = Engine::UI::RectTransform::Of(view->fieldView()->GetGameObject()).GetWorldCorners();
    const Engine::Vector2 size = corners[2] - corners[0];
    EXPECT_NEAR(size.x, size.y, 2.0f);
    EXPECT_NEAR(size.x, width - 2 * Game::GameWindowView::FieldMargin, 2.0f) << "as large as fits";
    const auto cell = Engine::UI::RectTransform::Of(view->fieldView()->Cell(0)->GetGameObject()).Size();
    EXPECT_NEAR(cell.x, cell.y, 1.0f) << "square cells";

    Tap(view->m_pauseButton);
    Render("game_screen_paused");
    ExpectColor(view->m_continueButtons.front()->GetGameObject(), {0.5f, 0.9f}, Keys::Surface, "the pause card");
    ExpectColor(view->m_continueButtons.back()->GetGameObject(), {0.1f, 0.5f}, Keys::Accent, "the continue button");
}

}  // namespace
