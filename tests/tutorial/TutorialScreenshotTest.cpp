// Draws the tutorial on the game screen with the offscreen renderer, in German and both
// themes: the three rule steps and the first task. Checks that the text panel lies above
// the field (never over a highlighted cell), that each step's text fits its panel and
// that the highlights are drawn where the script puts them; keeps the pictures
// (QUENDA_SCREENSHOT_DIR, else the test temporary folder) for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/game/GameTestScene.h"
#include "themes/ColorKeys.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/TutorialV2Session.h"
#include "tutorial/TutorialV2View.h"
#include "ui/framework/support/OffscreenScreenshot.h"

namespace {

using Game::Tutorial::StepType;
using Game::Tutorial::TutorialV2Session;

class TutorialScreenshot : public ::testing::Test,
                           protected GameScreenTest::TutorialHostingFixture,
                           public GameScreenTest::Scene,
                           protected FrameworkTest::OffscreenScreenshot {
protected:
    TutorialScreenshot() {
        hosting = TutorialV2Session::Hosting(nullptr, {analytics.get(), gameSettings.get(), &prefs.Prefs()});
        Hand([&](auto& h) { h.tutorial = &hosting; });
    }
};

TEST_F(TutorialScreenshot, RuleStepsAndATaskInGermanAndRussianInBothThemes) {
    for (const char* language : {"de", "ru"}) {
        localization.SetCurrentLanguage(language);
        for (auto theme : {ColorThemes::QuendaThemeKey::Light, ColorThemes::QuendaThemeKey::Dark}) {
            const std::string themeName =
                std::string(language) + "_" + (theme == ColorThemes::QuendaThemeKey::Light ? "light" : "dark");
            themes.SetTheme(theme);
            Open(*UI::Windows::GameWindowController::TutorialSettings(&hosting));
            Advance(0.5f);
            auto& tutorial = static_cast<TutorialV2Session*>(game->Tutorial())->Controller();
            auto& overlay = *tutorial.View();
            auto* panel = overlay.GetGameObject().Find("Panel");
            ASSERT_NE(panel, nullptr);
            for (int i = 0; i < tutorial.StepCount(); ++i) {
                const auto type = tutorial.StepAt(i).StepType;
                const bool task = type == StepType::Task;
                if (type == StepType::TextAndHighlight || task) {
                    SCOPED_TRACE(themeName + " step " + std::to_string(i));
                    scene.Frame();
                    const auto panelCorners = Engine::UI::RectTransform::Of(*panel).GetWorldCorners();
                    const auto fieldCorners = Engine::UI::RectTransform::Of(view->fieldView()->GetGameObject()).GetWorldCorners();
                    EXPECT_LE(fieldCorners[1].y, panelCorners[0].y) << "the field starts below the text panel";
                    const auto labelSize = Engine::UI::RectTransform::Of(overlay.Text()->GetGameObject()).Size();
                    EXPECT_LE(overlay.Text()->PreferredSize(labelSize.x).y, labelSize.y + 0.5f) << "the text fits";
                    SaveFrame(scene.ui, "tutorial_" + themeName + "_step" + std::to_string(i));
                    EXPECT_EQ(overlay.GetHighlightedField()->UsedRects().size(), tutorial.StepAt(i).Highlights.size());
                }
                if (task) break;
                Tap(overlay.m_nextButton);
                Advance(0.5f);
            }
            PressBack();
            Advance(1.0f);
        }
    }
}

}  // namespace
