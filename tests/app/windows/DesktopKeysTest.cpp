// The desktop's keys in the real game, pressed as the platform reports them: Ctrl+plus,
// Ctrl+minus and Ctrl+0 change the text size on any screen (stored, followed by every
// label, kept for the next start, and the same as the options' chooser sets); F1 and
// Ctrl+N work over a game as on the menu, and not inside the tutorial.

#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationInitializer.h"
#include "app/windows/LaunchedGame.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/field/FieldModel.h"
#include "levels/save/ISaveManager.h"
#include "puzzle/records/LevelConfig.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/game/GameWindowController.h"
#include "screens/game/GameWindowView.h"
#include "screens/menu/MenuWindowView.h"
#include "screens/menu/UnfinishedGameQuestion.h"
#include "screens/options/OptionsItem.h"
#include "screens/options/OptionsMainPageView.h"
#include "screens/options/TextSizePopupWindowController.h"
#include "screens/options/TextSizePopupWindowView.h"
#include "statistics/IStatisticsManager.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/GenericPopupWindowView.h"

namespace {

using Engine::Key;
using Game::Levels::GameDifficulty;

class DesktopKeys : public ::testing::Test, protected AppWindowsTest::LaunchedGame {
protected:
    void Chord(Key key, Engine::KeyModifiers modifiers = {.ctrl = true}) {
        scene->events.BeginFrame();
        scene->events.KeyDown(key, modifiers);
        scene->runtime.Tick(1.0f / 60);
        Advance(0.6f);
    }
    // The menu's Play label as laid out now.
    float PlayLabelWidth() {
        scene->ui.UpdateLayout();
        return Find<UI::Windows::MenuWindowView>()->m_playButtonText->PreferredSize().x;
    }
    std::shared_ptr<UI::Windows::GameWindowController> Game() const {
        return std::dynamic_pointer_cast<UI::Windows::GameWindowController>(app->uiManager()->CurrentWindow());
    }
    void StartGame(GameDifficulty difficulty) {
        TapOn(*Find<UI::Windows::MenuWindowView>()->m_playButton);
        ASSERT_EQ(TopId(), "difficulty_popup");
        TapOn(*Find<UI::Windows::DifficultySelectorWindowView>()->m_tabs.at(difficulty));
        Advance(1.0f);
        ASSERT_EQ(TopId(), "game");
    }
    Tovera::UI::GenericPopupWindowView& Question() {
        return *app->uiManager()->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::GenericPopupWindowView>();
    }
};

TEST_F(DesktopKeys, CtrlPlusMinusAndZeroStepTheTextSizeOnEveryScreen) {
    Start();
    const float normal = PlayLabelWidth();
    Chord(Key::Plus);
    EXPECT_EQ(prefs.SettingsTextSize(), 115);
    EXPECT_FLOAT_EQ(scene->ui.TextScale(), 1.15f);
    EXPECT_NEAR(PlayLabelWidth(), normal * 1.15f, normal * 0.06f);
    Chord(Key::Plus, {.shift = true, .ctrl = true});  // plus typed as Shift and the equals key
    EXPECT_EQ(prefs.SettingsTextSize(), 130);
    Chord(Key::Zero);
    EXPECT_EQ(prefs.SettingsTextSize(), 100);
    EXPECT_FLOAT_EQ(PlayLabelWidth(), normal);
    Chord(Key::Minus);
    Chord(Key::Minus);
    EXPECT_EQ(prefs.SettingsTextSize(), 85) << "the smallest step is the end";
    Chord(Key::Plus, {.alt = true});
    Chord(Key::Plus, {});
    EXPECT_EQ(prefs.SettingsTextSize(), 85) << "only with Ctrl alone";

    // Over a game and over a popup on it, and the game takes nothing else from them.
    StartGame(GameDifficulty::Easy);
    auto* field = Game()->FieldModel();
    const auto cells = field->levelData.cellsColors;
    Chord(Key::Plus);
    EXPECT_EQ(prefs.SettingsTextSize(), 100);
    EXPECT_EQ(field->levelData.cellsColors, cells);
    EXPECT_FALSE(Game()->Paused());
    Press(Key::Escape);
    ASSERT_EQ(TopId(), "game_exit_popup");
    Chord(Key::Plus);
    EXPECT_EQ(TopId(), "game_exit_popup");
    EXPECT_EQ(prefs.SettingsTextSize(), 115);

    // The next start lays out at the size chosen.
    scene.reset();
    Start();
    EXPECT_FLOAT_EQ(scene->ui.TextScale(), 1.15f);
    EXPECT_NEAR(PlayLabelWidth(), normal * 1.15f, normal * 0.06f);
}

TEST_F(DesktopKeys, TheOptionsRowChoosesTheSizeAndFollowsTheKeys) {
    Start();
    TapOn(*Find<UI::Windows::MenuWindowView>()->m_optionsButton);
    auto* row = Find<UI::Windows::OptionsMainPageView>()->m_textSizeOption;
    EXPECT_EQ(row->optionValue()->Text(), "Normal");
    TapOn(*row);
    ASSERT_EQ(TopId(), UI::Windows::TextSizePopupWindowController::Id);
    const auto& rows = Find<UI::Windows::TextSizePopupWindowView>()->Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.at(1).label->Text(), "\xE2\x9C\x93 Normal") << "the size in use is ticked";
    TapOn(*rows.back().button);
    EXPECT_EQ(TopId(), "options");
    EXPECT_EQ(prefs.SettingsTextSize(), 150);
    EXPECT_FLOAT_EQ(scene->ui.TextScale(), 1.5f);
    EXPECT_EQ(row->optionValue()->Text(), "Largest");
    Chord(Key::Minus);
    EXPECT_EQ(row->optionValue()->Text(), "Larger");
    TapOn(*row);
    Press(Key::Escape);
    EXPECT_EQ(TopId(), "options");
    EXPECT_EQ(prefs.SettingsTextSize(), 130) << "the chooser closed without a choice changes nothing";
}

TEST_F(DesktopKeys, F1AndCtrlNWorkOverAGameButNotInTheTutorial) {
    Start();
    StartGame(GameDifficulty::Medium);
    const int medium = Game()->FieldModel()->levelConfig.id;

    // F1 leaves the game, saved, for the tutorial; the menu continues it afterwards.
    Press(Key::F1);
    Advance(1.0f);
    ASSERT_EQ(TopId(), UI::Windows::GameWindowController::TutorialId);
    Press(Key::F1);
    Chord(Key::N);
    EXPECT_EQ(TopId(), UI::Windows::GameWindowController::TutorialId) << "the tutorial takes neither key";
    Press(Key::Escape);
    Advance(1.0f);
    ASSERT_EQ(TopId(), "menu");
    ASSERT_TRUE(app->saveManager()->UnfinishedGameExists());
    TapOn(*Find<UI::Windows::MenuWindowView>()->m_continueButton);
    Advance(1.0f);
    ASSERT_EQ(TopId(), "game");
    EXPECT_EQ(Game()->FieldModel()->levelConfig.id, medium);

    // Ctrl+N: the sheet over the paused game; dismissed, the game waits paused.
    Chord(Key::N);
    ASSERT_EQ(TopId(), "difficulty_popup");
    Press(Key::Escape);
    ASSERT_EQ(TopId(), "game");
    EXPECT_TRUE(Game()->Paused());
    EXPECT_EQ(Game()->FieldModel()->levelConfig.id, medium);

    // Another difficulty asks first; keeping the game keeps it.
    Chord(Key::N);
    TapOn(*Find<UI::Windows::DifficultySelectorWindowView>()->m_tabs.at(GameDifficulty::Hard));
    ASSERT_EQ(TopId(), UI::Windows::UnfinishedGameQuestion::WindowId);
    Advance(1.0f);
    Press(Key::Escape);
    ASSERT_EQ(TopId(), "game");
    EXPECT_EQ(Game()->FieldModel()->levelConfig.id, medium);

    // Start new: a Hard game in the same window, running, the Medium one counted as dropped.
    const int mediumStarted = app->statisticsManager()->GetStatistics(GameDifficulty::Medium).GamesStarted;
    Chord(Key::N);
    TapOn(*Find<UI::Windows::DifficultySelectorWindowView>()->m_tabs.at(GameDifficulty::Hard));
    ASSERT_EQ(TopId(), UI::Windows::UnfinishedGameQuestion::WindowId);
    Advance(1.0f);
    TapOn(*Question().m_okButton);
    Advance(1.0f);
    ASSERT_EQ(TopId(), "game");
    auto game = Game();
    EXPECT_EQ(game->FieldModel()->levelConfig.difficulty, GameDifficulty::Hard);
    EXPECT_FALSE(game->Paused());
    EXPECT_EQ(app->statisticsManager()->GetStatistics(GameDifficulty::Medium).GamesStarted, mediumStarted + 1);
    Game::Levels::LevelConfig saved;
    Game::Levels::LevelData data;
    ASSERT_TRUE(app->saveManager()->TryLoad(saved, data));
    EXPECT_EQ(saved.difficulty, GameDifficulty::Hard) << "the new game is the one saved";
}

}  // namespace
