// The screens of the real game at the window shapes players use, in every language of
// the game, at the designed text size and at the largest a player can choose: the menu,
// the difficulty sheet, the pause card and the exit popup over a game, the question
// before a saved game is replaced, the options' pages and the language and text size
// choosers, the win screen, the statistics and every step of the tutorial. Each is read
// from its on-screen rectangles: everything inside the window, no control or text over
// another, every text whole in its rectangle, controls of a comfortable size (see
// LayoutChecks).

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/ApplicationInitializer.h"
#include "app/windows/LaunchedGame.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/TextSize.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldCell.h"
#include "gameplay/field/FieldView.h"
#include "localization/LocalizationManager.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/game/GameWindowController.h"
#include "screens/game/GameWindowView.h"
#include "screens/menu/MenuWindowView.h"
#include "screens/menu/UnfinishedGameQuestion.h"
#include "screens/options/LanguagePopupWindowController.h"
#include "screens/options/OptionsItem.h"
#include "screens/options/OptionsMainPageView.h"
#include "screens/options/OptionsSettingsPageView.h"
#include "screens/options/TextSizePopupWindowController.h"
#include "screens/win/WinScreenController.h"
#include "statistics/IStatisticsManager.h"
#include "tutorial/StepControllerTask.h"
#include "tutorial/TutorialV2Session.h"
#include "tutorial/TutorialV2View.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/ExitPopupWindowView.h"
#include "ui/framework/support/LayoutChecks.h"

namespace {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

struct WindowShape {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int width, height;
    float density;
};

constexpr WindowShape Shapes[] = {{"small_320x568", 320, 568, 1},
                                  {"portrait_412x860", 412, 860, 1},
                                  {"tall_500x1400", 500, 1400, 1},
                                  {"square_900x900", 900, 900, 1},
                                  {"landscape_1280x800", 1280, 800, 1},
                                  {"landscape_1920x1080", 1920, 1080, 1},
                                  {"landscape_2560x1440_density_2", 2560, 1440, 2}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowShape; without it a failure would print the struct as raw bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }

class ScreenLayout : public ::testing::TestWithParam<std::tuple<WindowShape, const char*, int>>,
                     protected AppWindowsTest::LaunchedGame {
protected:
    ScreenLayout() {
        const auto& [shape, language, textSize] = GetParam();
        prefs.SetSettingsTextSize(textSize);
        Start(shape.width, shape.height, shape.density);
        app->localization()->SetCurrentLanguage(language);
        Advance(1.0f);
    }

    // The window on top, checked as it is drawn now.
    void ExpectLaidOut(const std::string& what, const Engine::UI::Label* mayBreakWords = nullptr) {
        SCOPED_TRACE(what + " (" + TopId() + ")");
        scene->ui.UpdateLayout();
        LayoutChecks::Checker checker(scene->ui, *app->uiManager()->CurrentWindow()->ViewTransform(),
                                      std::get<0>(GetParam()).density);
        // The field has its own layout test (GameScreenLayoutTest).
        if (auto* game = Find<UI::Windows::GameWindowView>(); game && game->fieldView())
            checker.Ignore(&game->fieldView()->GetGameObject());
        checker.MayBreakWords(mayBreakWords).ExpectAll();
    }

    std::shared_ptr<UI::Windows::GameWindowController> Game() const {
        return std::dynamic_pointer_cast<UI::Windows::GameWindowController>(app->uiManager()->CurrentWindow());
    }
};

TEST_P(ScreenLayout, MenuSheetGameAndPopups) {
    ExpectLaidOut("menu");
    TapOn(*Find<UI::Windows::MenuWindowView>()->m_playButton);
    ASSERT_EQ(TopId(), "difficulty_popup");
    ExpectLaidOut("difficulty sheet");
    TapOn(*Find<UI::Windows::DifficultySelectorWindowView>()->m_tabs.at(GameDifficulty::Expert));
    Advance(1.0f);
    ASSERT_EQ(TopId(), "game");
    auto* game = Find<UI::Windows::GameWindowView>();
    TapOn(*game->m_hintButton);
    ASSERT_FALSE(game->HintReasonShown().empty());
    ExpectLaidOut("game with a hint's reason");
    TapOn(*game->m_pauseButton);
    ASSERT_TRUE(game->PausedScreenActive());
    ExpectLaidOut("pause card", game->m_codeText);
    TapOn(*game->m_continueButtons.back());
    Press(Engine::Key::Escape);
    ASSERT_EQ(TopId(), "game_exit_popup");
    ExpectLaidOut("exit popup");
    TapOn(*Find<Tovera::UI::ExitPopupWindowView>()->m_okButton);  // leave: the game is saved
    ASSERT_EQ(TopId(), "menu");
    TapOn(*Find<UI::Windows::MenuWindowView>()->m_playButton);
    TapOn(*Find<UI::Windows::DifficultySelectorWindowView>()->m_tabs.at(GameDifficulty::Easy));
    Advance(1.0f);
    ASSERT_EQ(TopId(), UI::Windows::UnfinishedGameQuestion::WindowId);
    ExpectLaidOut("the question before the saved game is replaced");
}

TEST_P(ScreenLayout, OptionsPagesAndTheLanguageChooser) {
    TapOn(*Find<UI::Windows::MenuWindowView>()->m_optionsButton);
    ASSERT_EQ(TopId(), "options");
    ExpectLaidOut("options");
    TapOn(*Find<UI::Windows::OptionsMainPageView>()->m_textSizeOption);
    ASSERT_EQ(TopId(), UI::Windows::TextSizePopupWindowController::Id);
    ExpectLaidOut("text size chooser");
    Press(Engine::Key::Escape);
    TapOn(*Find<UI::Windows::OptionsMainPageView>()->m_settingsOption);
    ExpectLaidOut("settings page");
    TapOn(*Find<UI::Windows::OptionsSettingsPageView>()->m_languageOption);
    ASSERT_EQ(TopId(), UI::Windows::LanguagePopupWindowController::Id);
    ExpectLaidOut("language chooser");
    Press(Engine::Key::Escape);
    Press(Engine::Key::Escape);
    TapOn(*Find<UI::Windows::OptionsMainPageView>()->m_aboutOption);
    ExpectLaidOut("about page");
}

TEST_P(ScreenLayout, WinScreenAndStatistics) {
    for (int i = 0; i < 3; ++i) {
        Game::Levels::LevelConfig config;
        config.id = 7 + i;
        config.difficulty = GameDifficulty::Expert;
        Game::Levels::LevelData data;
        data.timePlayed = 3599.0f + static_cast<float>(i);
        data.clickCount = 1234;
        app->statisticsManager()->AddCompletedLevel(config, data);
    }
    TapOn(*Find<UI::Windows::MenuWindowView>()->m_statisticsButton);
    ASSERT_EQ(TopId(), "statistics");
    ExpectLaidOut("statistics");
    Press(Engine::Key::Right);
    ExpectLaidOut("statistics turned to the next page");
    Press(Engine::Key::Escape);

    UI::Windows::WinScreenSettings win;
    win.Difficulty = GameDifficulty::Expert;
    win.ClicksCount = 1234;
    win.PlayTime = 3599;
    app->uiManager()->Open<UI::Windows::WinScreenController>(win, WindowTransition::AnimateOpening);
    Advance(4.0f);
    ExpectLaidOut("win screen");
}

TEST_P(ScreenLayout, EveryStepOfTheTutorial) {
    TapOn(*Find<UI::Windows::MenuWindowView>()->m_tutorialButton);
    Advance(1.0f);
    ASSERT_EQ(TopId(), UI::Windows::GameWindowController::TutorialId);
    auto game = Game();
    auto& tutorial = static_cast<Game::Tutorial::TutorialV2Session*>(game->Tutorial())->Controller();
    auto* overlay = tutorial.View();
    auto* field = Find<UI::Windows::GameWindowView>()->fieldView();
    auto* gameView = Find<UI::Windows::GameWindowView>();
    // The notes a tap on the field may bring, each where the game writes its short lines.
    TapOn(field->Cell(0)->GetGameObject());
    ASSERT_FALSE(gameView->HintReasonShown().empty());
    ExpectLaidOut("a tap on the field named the way on");
    bool refusedSeen = false;
    while (true) {
        ExpectLaidOut("step " + std::to_string(tutorial.StepIndex()));
        if (auto* task = dynamic_cast<Game::Tutorial::StepControllerTask*>(tutorial.StepController(tutorial.StepIndex()))) {
            for (int i = 0; i < game->FieldModel()->CellCount() && !refusedSeen; ++i) {
                if (task->Target()[static_cast<std::size_t>(i)] != game->FieldModel()->GetCell(i)) continue;
                gameView->HideHintReason();
                TapOn(field->Cell(i)->GetGameObject());
                ASSERT_FALSE(gameView->HintReasonShown().empty());
                ExpectLaidOut("a refused tap");
                refusedSeen = true;
            }
            for (const auto& step : task->RemainingSteps())
                while (game->FieldModel()->GetCell(step.Index) != step.State) TapOn(field->Cell(step.Index)->GetGameObject());
            Advance(2.5f);
            ExpectLaidOut("step " + std::to_string(tutorial.StepIndex()) + " done");
        }
        if (tutorial.StepIndex() == tutorial.StepCount() - 1) break;
        TapOn(*overlay->m_nextButton);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(Shapes), ::testing::Values("en", "de", "es", "ru", "pt"),
                                            ::testing::Values(Data::TextSize::Normal, Data::TextSize::Largest)),
                         [](const auto& info) {
                             const int textSize = std::get<2>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param) +
                                    (textSize == Data::TextSize::Normal ? "" : "_text" + std::to_string(textSize));
                         });

}  // namespace
