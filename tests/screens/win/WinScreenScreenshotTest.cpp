// Draws the win screen and the difficulty selector over it with the offscreen renderer
// in the light theme, checks colours where the look puts them, and keeps the pictures
// (QUENDA_SCREENSHOT_DIR, else the test temporary folder) for a person to look at.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/win/WinScreenTestScene.h"
#include "themes/ColorKeys.h"
#include "ui/framework/support/OffscreenScreenshot.h"

namespace {

namespace Keys = ColorThemes::ColorKeys;
using Game::Levels::GameDifficulty;

class WinScreenScreenshot : public ::testing::Test, public WinScreenTest::Scene, protected FrameworkTest::OffscreenScreenshot {
protected:
    void Render(const std::string& name) {
        scene.Frame();
        SaveFrame(scene.ui, name);
    }
};

TEST_F(WinScreenScreenshot, WinScreenAndTheSelectorOverItInTheLightTheme) {
    const auto& theme = themesProvider.GetThemeById(ColorThemes::QuendaThemeKey::Light);
    statistics->winsAtDifficulty = 50;
    OpenWin(Settings(GameDifficulty::Hard, 137, 425.7f));
    Render("win_screen_light");

    ExpectNear(PixelIn(winView->m_newGameButton->GetGameObject(), {0.5f, 0.1f}), theme.GetColor(Keys::Accent), "new game");
    ExpectNear(PixelIn(winView->m_scoresContainer->Owner(), {0.5f, 0.05f}), theme.GetColor(Keys::Surface), "scores card");
    // A corner far from everything: the background, nearly opaque, over the test's dark
    // stand-in for the game screen.
    const Engine::Color behind = Engine::Color::Lerp(Engine::Color::Black(), theme.GetColor(Keys::Background), 0.96f);
    ExpectNear(renderer->ReadPixel(4, 4), behind, "backdrop");
    // The secondary button is an outline: the background shows through its middle,
    // and its edge and label carry the secondary colour.
    ExpectNear(PixelIn(winView->m_backToMenuButton->GetGameObject(), {0.5f, 0.1f}), behind, "inside back to menu");
    ExpectNear(PixelIn(winView->m_backToMenuButton->GetGameObject(), {0.5f, 0.005f}), theme.GetColor(Keys::ButtonSecondary),
               "edge of back to menu");

    TapOn(winView->m_newGameButton->GetGameObject());
    Advance(0.4f);
    auto* selector = ui->CurrentWindow()->ViewTransform()->GetComponent<UI::Windows::DifficultySelectorWindowView>();
    ASSERT_NE(selector, nullptr);
    Render("difficulty_selector_light");

    ExpectNear(PixelIn(selector->m_tabs.at(GameDifficulty::Easy)->GetGameObject(), {0.5f, 0.1f}), theme.GetColor(Keys::Accent),
               "easy button");
    ExpectNear(PixelIn(selector->m_restartButton->GetGameObject(), {0.5f, 0.1f}), theme.GetColor(Keys::Surface),
               "inside the restart outline");
    ExpectNear(PixelIn(selector->m_panel->Owner(), {0.01f, 0.5f}), theme.GetColor(Keys::Surface), "sheet");
    const Engine::Color dimmed = Engine::Color::Lerp(behind, Engine::Color::Black(), 0.4f);
    ExpectNear(renderer->ReadPixel(4, 4), dimmed, "dimmed win screen above the sheet");
}

}  // namespace
