// Draws the game screen with the offscreen renderer in the light theme, during play and
// paused, checks colours where the look puts them, and keeps the pictures
// (QUENDA_SCREENSHOT_DIR, else the test temporary folder) for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/game/GameTestScene.h"
#include "screens/game/StatusBarView.h"
#include "themes/ColorKeys.h"
#include "themes/QuendaThemeKey.h"
#include "ui/framework/navigation/FocusRing.h"
#include "ui/framework/popups/ExitPopupWindowView.h"
#include "ui/framework/support/OffscreenScreenshot.h"
#include "ui/framework/views/IconShapes.h"

namespace {

namespace Keys = ColorThemes::ColorKeys;

class GameScreenScreenshot : public ::testing::Test, public GameScreenTest::Scene, protected FrameworkTest::OffscreenScreenshot {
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
    ExpectColor(view->m_undoButton->GetGameObject(), {0.5f, 0.08f}, Keys::IconButton, "the undo button");
    ExpectColor(*view->GetGameObject().Find("Frame/SafeArea/Banner"), {0.5f, 0.5f}, Keys::BannerBackground, "the banner strip");
    ExpectColor(view->statusBarView()->GetGameObject(), {0.5f, 0.05f}, Keys::Background, "behind the status bar");

    // The field sits between the bars with its margins and is square for a square level.
    const auto corners = Engine::UI::RectTransform::Of(view->fieldView()->GetGameObject()).GetWorldCorners();
    const Engine::Vector2 size = corners[2] - corners[0];
    EXPECT_NEAR(size.x, size.y, 2.0f);
    EXPECT_NEAR(size.x, width - 2 * UI::Windows::GameWindowView::FieldMargin, 2.0f) << "as large as fits";
    const auto cell = Engine::UI::RectTransform::Of(view->fieldView()->Cell(0)->GetGameObject()).Size();
    EXPECT_NEAR(cell.x, cell.y, 1.0f) << "square cells";

    Tap(view->m_pauseButton);
    Render("game_screen_paused");
    ExpectColor(view->m_continueButtons.front()->GetGameObject(), {0.5f, 0.9f}, Keys::Surface, "the pause card");
    ExpectColor(view->m_continueButtons.back()->GetGameObject(), {0.1f, 0.5f}, Keys::Accent, "the continue button");
}

// The finished look in both themes: the keyboard's cursor, icons that stay inside their
// circles, round edges where a polygon showed, the exit popup's filled button keeping
// the game, the focus ring around it, and one text size for its row.
TEST_F(GameScreenScreenshot, PolishedLookInBothThemes) {
    for (const auto key : {ColorThemes::QuendaThemeKey::Light, ColorThemes::QuendaThemeKey::Dark}) {
        const std::string theme = key == ColorThemes::QuendaThemeKey::Light ? "light" : "dark";
        SCOPED_TRACE(theme);
        themes.SetTheme(key);
        OpenNew();
        Press(Engine::Key::Right);
        Render("game_screen_polished_" + theme);
        ExpectColor(view->fieldView()->Cell(0)->GetGameObject(), {0.02f, 0.5f}, Keys::CellCursor, "the cursor's frame");

        // The back button: a circle of radius 24 units with its arrow in the icon box.
        auto& back = view->m_backButton->GetGameObject();
        const auto corners = Engine::UI::RectTransform::Of(back).GetWorldCorners();
        const Engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        const float unit = (corners[2].x - corners[0].x) / 48.0f;
        auto at = [&](float dx, float dy) {
            return renderer->ReadPixel(static_cast<int>(centre.x + dx * unit), static_cast<int>(height - (centre.y + dy * unit)));
        };
        // On the diagonal, where a polygon's corner stood out or fell short of the circle.
        const float in = 22.0f / std::sqrt(2.0f), out = 26.0f / std::sqrt(2.0f);
        for (auto [sx, sy] : {std::pair{1.0f, 1.0f}, std::pair{-1.0f, 1.0f}, std::pair{1.0f, -1.0f}, std::pair{-1.0f, -1.0f}}) {
            ExpectNear(at(sx * in, sy * in), themes.GetColor(Keys::IconButton), "just inside the round button");
            ExpectNear(at(sx * out, sy * out), themes.GetColor(Keys::Background), "just outside the round button");
        }
        // Between the icon box and the circle's edge there is nothing but the button's face.
        const Engine::Color32 face = themes.GetColor(Keys::IconButton).ToColor32();
        // The round buttons stand on the background: their face must stand out from it (the
        // dark theme's surface, a few steps off the background, did not).
        const Engine::Color32 ground = themes.GetColor(Keys::Background).ToColor32();
        EXPECT_GT(std::abs(face.r - ground.r) + std::abs(face.g - ground.g) + std::abs(face.b - ground.b), 40);
        int strays = 0;
        for (float dy = -21; dy <= 21; dy += 1)
            for (float dx = -21; dx <= 21; dx += 1) {
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r < Tovera::UI::Views::IconShapes::Box / 2 + 2 || r > 21) continue;
                const Engine::Color32 p = at(dx, dy);
                strays += std::abs(p.r - face.r) + std::abs(p.g - face.g) + std::abs(p.b - face.b) > 12 ? 1 : 0;
            }
        EXPECT_EQ(strays, 0) << "the arrow stays in its box";

        // The exit popup: the filled button keeps playing, Tab rings it, one text size.
        PressBack();
        Advance(0.5f);
        Press(Engine::Key::Tab);
        auto* exit = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::ExitPopupWindowView>();
        ASSERT_NE(exit, nullptr);
        Render("exit_popup_polished_" + theme);
        ExpectColor(exit->m_cancelButton->GetGameObject(), {0.5f, 0.15f}, Keys::PopupOkButton, "keep playing is the filled one");
        ExpectColor(exit->m_okButton->GetGameObject(), {0.06f, 0.5f}, Keys::Surface, "leaving is outlined");
        EXPECT_FLOAT_EQ(exit->m_cancelButtonText->FontSize(), exit->m_okButtonText->FontSize());
        EXPECT_EQ(scene.events.CurrentSelected(), &exit->m_cancelButton->GetGameObject());
        const auto button = Engine::UI::RectTransform::Of(exit->m_cancelButton->GetGameObject()).GetWorldCorners();
        const float ringAt = (Tovera::UI::FocusRing::Gap + Tovera::UI::FocusRing::Width / 2) * unit;
        const Engine::Vector2 left{button[0].x - ringAt, (button[0].y + button[2].y) / 2};
        ExpectNear(renderer->ReadPixel(static_cast<int>(left.x), static_cast<int>(height - left.y)),
                   themes.GetColor(Keys::FocusRing), "the focus ring left of the button");
        ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
        ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
        Advance(0.5f);
    }
}

}  // namespace
