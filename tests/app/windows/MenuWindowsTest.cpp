// The menu's options and statistics windows in the real game over real databases in a
// fresh data folder, driven by taps on the hand-advanced clock: every switch of the
// settings page takes effect at once in the game under the window, the rows follow
// what the device has, the language row opens a chooser whose one click switches the tables, back and done walk the
// pages; the statistics show a played history in the figures' formats, turn with tabs,
// drags and arrow keys, and reset a difficulty only after the popup and a watched advert.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationInitializer.h"
#include "app/LoadingScreenVc.h"
#include "app/SplashScreenVC.h"
#include "app/windows/LaunchedGame.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/SettingsProvider.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "gameplay/field/FieldCell.h"
#include "gameplay/field/FieldView.h"
#include "localization/LocalizationManager.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/game/GameWindowController.h"
#include "screens/game/GameWindowView.h"
#include "screens/game/StatusBarView.h"
#include "screens/menu/MenuWindowView.h"
#include "screens/options/LanguagePopupWindowController.h"
#include "screens/options/LanguagePopupWindowView.h"
#include "screens/options/OptionsAboutPageView.h"
#include "screens/options/OptionsItem.h"
#include "screens/options/OptionsMainPageView.h"
#include "screens/options/OptionsSettingsPageView.h"
#include "screens/options/OptionsWindowController.h"
#include "screens/options/OptionsWindowView.h"
#include "screens/options/SwitchItem.h"
#include "screens/statistics/StatisticsWindowPageView.h"
#include "screens/statistics/StatisticsWindowView.h"
#include "screens/statistics/TabButtonGroupController.h"
#include "screens/statistics/TabButtonGroupView.h"
#include "screens/tips/TutorialTipWindowController.h"
#include "screens/tips/TutorialTipWindowView.h"
#include "services/ads/RecordingAdsController.h"
#include "services/analytics/CrashReporter_Desktop.h"
#include "services/native/FakeApplicationUtils.h"
#include "services/native/NativeUtil.h"
#include "statistics/IStatisticsManager.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/GenericPopupWindowView.h"
#include "ui/framework/popups/StatisticsResetPopupView.h"
#include "ui/widgets/QuendaSwitch.h"

namespace {

using App::ApplicationInitializer;
using Data::QuendaPrefsManager;
using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

// The tip tour and the what's-new popups have their own tests below.
class MenuWindows : public ::testing::Test, protected AppWindowsTest::LaunchedGame {
protected:
    void Launch(const char* expectedTop = "menu") {
        Start();
        ASSERT_EQ(TopId(), expectedTop);
    }
    // A mouse drag of dx screen pixels across element, released where it ends.
    void Drag(Engine::GameObject& element, float dx) {
        const auto from = ScreenPoint(element);
        scene->events.BeginFrame();
        scene->events.PointerDown(from);
        scene->runtime.Tick(1.0f / 60);
        for (int step = 1; step <= 5; ++step) {
            scene->events.BeginFrame();
            scene->events.PointerMove({from.x + dx * static_cast<float>(step) / 5, from.y});
            scene->runtime.Tick(1.0f / 60);
        }
        scene->events.PointerUp({from.x + dx, from.y});
        scene->runtime.Tick(1.0f / 60);
        Advance(0.6f);
    }
    std::string Analytics() const {
        std::ifstream file(folder / "analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string WindowKey() const {
        auto* crash = dynamic_cast<Tovera::Analytics::CrashReporter_Desktop*>(app->crashReporter());
        if (!crash) return "no crash reporter";
        auto found = crash->CustomKeys().find("window");
        return found == crash->CustomKeys().end() ? "unset" : found->second;
    }
    bool DarkThemeShown() const {
        return app->themesManager()->CurrentTheme() == &app->themesProvider()->GetThemeById(ColorThemes::QuendaThemeKey::Dark);
    }
    UI::Windows::OptionsSettingsPageView* OpenSettingsPage() {
        TapOn(Find<UI::Windows::MenuWindowView>()->m_optionsButton->GetGameObject());
        EXPECT_EQ(TopId(), "options");
        TapOn(*Find<UI::Windows::OptionsMainPageView>()->m_settingsOption);
        return Find<UI::Windows::OptionsSettingsPageView>();
    }
};

TEST_F(MenuWindows, EverySwitchTakesEffectInTheGameUnderTheWindow) {
    application->systemDarkTheme = false;
    Launch();
    auto* menu = Find<UI::Windows::MenuWindowView>();
    TapOn(menu->m_playButton->GetGameObject());
    ASSERT_EQ(TopId(), "difficulty_popup");
    TapOn(*Find<UI::Windows::DifficultySelectorWindowView>()->m_tabs.at(GameDifficulty::Easy));
    Advance(1.0f);
    ASSERT_EQ(TopId(), "game");
    auto* game = Find<UI::Windows::GameWindowView>();
    auto* field = game->fieldView();
    ASSERT_TRUE(game->statusBarView()->GetGameObject().ActiveSelf());
    ASSERT_FALSE(field->Cells().empty());
    EXPECT_TRUE(field->Cells()[0]->LongPressEnabled());

    // The options opened over the running game.
    app->uiManager()->Open<UI::Windows::OptionsWindowController>(false, WindowTransition::None);
    Advance(0.6f);
    TapOn(*Find<UI::Windows::OptionsMainPageView>()->m_settingsOption);
    auto* page = Find<UI::Windows::OptionsSettingsPageView>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(WindowKey(), "options_page_main");

    TapOn(*page->m_zenModeSwitchItem->Switch);
    EXPECT_TRUE(prefs.SettingsZenMode());
    EXPECT_FALSE(game->statusBarView()->GetGameObject().ActiveSelf()) << "zen mode hides the clock and counters";

    TapOn(*page->m_longTapSwitchItem->Switch);
    EXPECT_FALSE(prefs.SettingsLongTapMarking());
    EXPECT_FALSE(field->Cells()[0]->LongPressEnabled());

    TapOn(*page->m_highlightMistakesSwitchItem->Switch);
    EXPECT_FALSE(prefs.SettingsHighlightMistakes());

    EXPECT_TRUE(page->m_hintReasonsSwitchItem->Switch->IsOn());
    TapOn(*page->m_hintReasonsSwitchItem->Switch);
    EXPECT_FALSE(prefs.SettingsHintReasons()) << "the hint's reason line can be switched off";

    // Following the (light) system first; turning that off frees the dark switch.
    EXPECT_TRUE(page->m_syncDarkModeSwitchItem->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page->m_darkModeSwitchItem->Switch->Interactable());
    TapOn(*page->m_syncDarkModeSwitchItem->Switch);
    EXPECT_FALSE(prefs.SettingsSyncDarkMode());
    EXPECT_TRUE(page->m_darkModeSwitchItem->Switch->Interactable());
    EXPECT_FALSE(DarkThemeShown());
    TapOn(*page->m_darkModeSwitchItem->Switch);
    EXPECT_TRUE(prefs.SettingsDarkMode());
    EXPECT_TRUE(DarkThemeShown()) << "every open window repaints";

    TapOn(*page->m_vibrationSwitchItem->Switch);
    EXPECT_FALSE(prefs.SettingsVibration());

    const std::string events = Analytics();
    for (const char* property :
         {"\"name\":\"settings_zen_mode\",\"value\":true", "\"name\":\"settings_long_tap_marking\",\"value\":false",
          "\"name\":\"settings_highlight_mistakes\",\"value\":false", "\"name\":\"settings_vibration\",\"value\":false",
          "\"name\":\"settings_dark_mode\",\"value\":{\"is_sync_dark_mode\":false,\"enabled\":true}"})
        EXPECT_NE(events.find(std::string("\"kind\":\"user_property\",") + property), std::string::npos) << property;

    // Back to the game: the status bar stays hidden, zen mode on.
    Press(Engine::Key::Escape);
    Press(Engine::Key::Escape);
    EXPECT_EQ(TopId(), "game");
    EXPECT_FALSE(game->statusBarView()->GetGameObject().ActiveSelf());
}

// A player without a mouse: Tab reaches every control of the options and Enter flips
// every switch; nothing invisible takes the focus on the way.
TEST_F(MenuWindows, TheKeyboardAloneReachesAndFlipsEverySwitch) {
    application->systemDarkTheme = false;
    Launch();
    // One Tab round from wherever the focus is: the stops in the order they came.
    auto tabRound = [this] {
        std::vector<Engine::GameObject*> stops;
        for (int i = 0; i < 40; ++i) {
            Press(Engine::Key::Tab);
            Engine::GameObject* at = scene->events.CurrentSelected();
            if (!at || (!stops.empty() && at == stops.front())) break;
            stops.push_back(at);
        }
        return stops;
    };
    auto tabTo = [&](Engine::GameObject& target) {
        const auto stops = tabRound();
        ASSERT_NE(std::find(stops.begin(), stops.end(), &target), stops.end()) << target.Name() << " is no Tab stop";
        while (scene->events.CurrentSelected() != &target) Press(Engine::Key::Tab);
        Press(Engine::Key::Enter);
    };
    tabTo(Find<UI::Windows::MenuWindowView>()->m_optionsButton->GetGameObject());
    ASSERT_EQ(TopId(), "options");
    auto* window = Find<UI::Windows::OptionsWindowView>();
    const auto mainStops = tabRound();
    EXPECT_EQ(std::find(mainStops.begin(), mainStops.end(), &window->m_doneButton->GetGameObject()), mainStops.end())
        << "the hidden Done button of the main page is a Tab stop";
    tabTo(Find<UI::Windows::OptionsMainPageView>()->m_settingsOption->GetGameObject());
    auto* page = Find<UI::Windows::OptionsSettingsPageView>();
    ASSERT_NE(page, nullptr);

    // Locked while the system decides, the dark switch is no stop until sync is off.
    auto dark = &page->m_darkModeSwitchItem->Switch->GetGameObject();
    auto stops = tabRound();
    EXPECT_EQ(std::find(stops.begin(), stops.end(), dark), stops.end()) << "the locked dark switch takes the focus";
    for (Engine::GameObject* stop : stops) {
        EXPECT_TRUE(stop->ActiveInHierarchy()) << stop->Name();
        EXPECT_GT(Engine::UI::RectTransform::Of(*stop).Size().x, 0) << stop->Name();
    }
    struct Row {
        UI::Windows::SwitchItem* item;
        bool (QuendaPrefsManager::*setting)() const;
    };
    const Row rows[] = {
        {page->m_syncDarkModeSwitchItem, &QuendaPrefsManager::SettingsSyncDarkMode},
        {page->m_darkModeSwitchItem, &QuendaPrefsManager::SettingsDarkMode},
        {page->m_zenModeSwitchItem, &QuendaPrefsManager::SettingsZenMode},
        {page->m_longTapSwitchItem, &QuendaPrefsManager::SettingsLongTapMarking},
        {page->m_highlightMistakesSwitchItem, &QuendaPrefsManager::SettingsHighlightMistakes},
        {page->m_hintReasonsSwitchItem, &QuendaPrefsManager::SettingsHintReasons},
        {page->m_vibrationSwitchItem, &QuendaPrefsManager::SettingsVibration},
    };
    for (const Row& row : rows) {
        if (!row.item->GetGameObject().ActiveInHierarchy()) continue;  // a row the device has no use for
        const bool before = (prefs.*row.setting)();
        tabTo(row.item->Switch->GetGameObject());
        EXPECT_NE((prefs.*row.setting)(), before) << row.item->GetGameObject().Name() << " did not flip on Enter";
        EXPECT_EQ(row.item->Switch->IsOn(), (prefs.*row.setting)()) << row.item->GetGameObject().Name();
    }
    EXPECT_TRUE(DarkThemeShown()) << "the dark switch, freed by the keyboard, took effect";

    // F1 is help: the tutorial, from the menu; in the options it does nothing. Ctrl+N
    // there is a new game: the difficulty sheet.
    Press(Engine::Key::F1);
    EXPECT_EQ(TopId(), "options");
    Press(Engine::Key::Escape);
    Press(Engine::Key::Escape);
    ASSERT_EQ(TopId(), "menu");
    scene->events.BeginFrame();
    scene->events.KeyDown(Engine::Key::N, {.ctrl = true});
    Advance(0.6f);
    EXPECT_EQ(TopId(), "difficulty_popup");
    Press(Engine::Key::Escape);
    ASSERT_EQ(TopId(), "menu");
    Press(Engine::Key::F1);
    Advance(1.0f);
    EXPECT_EQ(TopId(), UI::Windows::GameWindowController::TutorialId);
}

TEST_F(MenuWindows, RowsFollowWhatTheDeviceHasAndSyncMovesTheDarkSwitch) {
    struct Case {
        bool vibrator;
        bool systemTheme;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string("vibrator ") + (c.vibrator ? "yes" : "no") + ", system theme " + (c.systemTheme ? "yes" : "no"));
        application->hasVibrator = c.vibrator;
        application->darkThemeAvailable = c.systemTheme;
        application->systemDarkTheme = true;
        prefs.SetSettingsSyncDarkMode(true);
        prefs.SetSettingsDarkMode(false);
        Launch();
        auto* page = OpenSettingsPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_vibrationSwitchItem->GetGameObject().ActiveSelf(), c.vibrator);
        EXPECT_EQ(page->m_vibrationSwitchItemSpace->ActiveSelf(), c.vibrator);
        EXPECT_EQ(page->m_syncDarkModeSwitchItem->GetGameObject().ActiveSelf(), c.systemTheme);
        EXPECT_EQ(page->m_syncDarkModeSeparator->ActiveSelf(), c.systemTheme);
        auto* dark = page->m_darkModeSwitchItem->Switch;
        if (!c.systemTheme) {
            // Stored true, but there is nothing to follow.
            EXPECT_FALSE(app->settings()->SyncDarkMode());
            EXPECT_TRUE(dark->Interactable());
            EXPECT_FALSE(dark->IsOn()) << "the stored dark mode";
        } else {
            EXPECT_TRUE(dark->IsOn()) << "the system's dark state";
            EXPECT_FALSE(dark->Interactable());
            TapOn(*page->m_syncDarkModeSwitchItem->Switch);
            EXPECT_FALSE(dark->IsOn()) << "back to the stored dark mode";
            EXPECT_TRUE(dark->Interactable());
            TapOn(*page->m_syncDarkModeSwitchItem->Switch);
            EXPECT_TRUE(dark->IsOn());
            EXPECT_FALSE(dark->Interactable());
            EXPECT_TRUE(DarkThemeShown());
            // The desktop turns light while the game is in the background.
            application->systemDarkTheme = false;
            Engine::Runtime::Current().RaiseFocus(true);
            Advance(0.1f);
            EXPECT_FALSE(dark->IsOn());
            EXPECT_FALSE(DarkThemeShown());
        }
        scene.reset();
    }
}

TEST_F(MenuWindows, BackWalksThePagesDoneClosesAndTheLanguageRowSwitchesTheTables) {
    Launch();
    auto* page = OpenSettingsPage();
    auto* window = Find<UI::Windows::OptionsWindowView>();
    EXPECT_EQ(window->m_titleText->Text(), "Settings");
    EXPECT_TRUE(window->m_doneButtonText->Enabled());
    Press(Engine::Key::Escape);
    EXPECT_EQ(TopId(), "options") << "back on the settings page returns to the main page";
    EXPECT_EQ(window->m_titleText->Text(), "Options");
    EXPECT_FALSE(window->m_doneButtonText->Enabled());
    Press(Engine::Key::Escape);
    EXPECT_EQ(TopId(), "menu") << "back on the main page closes the window";

    TapOn(Find<UI::Windows::MenuWindowView>()->m_optionsButton->GetGameObject());
    TapOn(*app->uiRoot()->GetGameObject().Find("OptionsWindow/Frame/SafeArea/Pages/MainPage/Rows/About"));
    EXPECT_EQ(WindowKey(), "options_page_about");
    TapOn(*Find<UI::Windows::OptionsWindowView>()->m_doneButton);
    EXPECT_EQ(TopId(), "menu");
    EXPECT_EQ(WindowKey(), "menu");

    page = OpenSettingsPage();
    TapOn(*page->m_languageOption);
    ASSERT_EQ(TopId(), UI::Windows::LanguagePopupWindowController::Id) << "the row opens the chooser";
    auto* chooser = Find<UI::Windows::LanguagePopupWindowView>();
    ASSERT_NE(chooser, nullptr);
    std::vector<std::string> names;
    for (const auto& row : chooser->Rows()) names.push_back(row.culture + " " + row.label->Text());
    EXPECT_EQ(names, (std::vector<std::string>{"en \u2713 English", "de Deutsch", "es Español", "ru Русский", "pt Português"}))
        << "each language in its own name, the one in use ticked";
    Press(Engine::Key::Escape);
    EXPECT_EQ(TopId(), "options");
    EXPECT_EQ(app->localization()->CurrentLanguage(), "en") << "closed without a choice, nothing changes";

    TapOn(*page->m_languageOption);
    chooser = Find<UI::Windows::LanguagePopupWindowView>();
    ASSERT_NE(chooser, nullptr);
    TapOn(chooser->Rows().at(1).button->GetGameObject());
    EXPECT_EQ(TopId(), "options") << "one click chooses and closes";
    EXPECT_EQ(app->localization()->CurrentLanguage(), "de");
    EXPECT_EQ(prefs.SettingsLanguage(), std::optional<std::string>("de"));
    EXPECT_EQ(Find<UI::Windows::OptionsWindowView>()->m_titleText->Text(), "Einstellungen");
    EXPECT_EQ(page->m_languageOption->m_optionValue->Text(), "Deutsch");
}

class StatisticsWindow : public MenuWindows {
protected:
    void Play(GameDifficulty difficulty, float seconds, int clicks) {
        Game::Levels::LevelConfig config;
        config.id = 7;
        config.difficulty = difficulty;
        Game::Levels::LevelData data;
        data.timePlayed = seconds;
        data.clickCount = clicks;
        app->statisticsManager()->AddCompletedLevel(config, data);
    }
    UI::Windows::StatisticsWindowView* Open() {
        TapOn(Find<UI::Windows::MenuWindowView>()->m_statisticsButton->GetGameObject());
        EXPECT_EQ(TopId(), "statistics");
        return Find<UI::Windows::StatisticsWindowView>();
    }
    static std::vector<std::string> Values(const UI::Windows::StatisticsWindowPageView& page) {
        std::vector<std::string> values;
        for (auto* label :
             {page.m_gamesWonValueText, page.m_gamesStartedValueText, page.m_winRateValueText, page.m_bestTimeValueText,
              page.m_avgTimeValueText, page.m_minClicksValueText, page.m_avgClicksValueText})
            values.push_back(label->Text());
        return values;
    }
};

// Easy gets two finished levels and one merely started: 2 won of 3 started, or 66.67%. The best
// time is 75 s, shown as 01:15, and the average's 63:07 shows that minutes run on past 60.
TEST_F(StatisticsWindow, ShowsAPlayedHistoryInItsFormats) {
    Launch();
    Play(GameDifficulty::Easy, 75, 10);
    Play(GameDifficulty::Easy, 125 * 60, 15);
    app->statisticsManager()->AddStartedLevel(8, GameDifficulty::Easy);
    app->statisticsManager()->AddStartedLevel(9, GameDifficulty::Medium);
    // These must not leak into Easy's figures: counted there, the best time would be 00:30 and not
    // 01:15.
    Play(GameDifficulty::Hard, 30, 20);
    Play(GameDifficulty::Hard, 30, 20);
    app->statisticsManager()->AddStartedLevel(10, GameDifficulty::Hard);
    auto* view = Open();
    using V = std::vector<std::string>;
    // Mean of 75 s and 125 min is 63 min 7.5 s; clicks 12.5 go to the even 12.
    EXPECT_EQ(Values(*view->m_pages[0]), (V{"2", "3", "66.67%", "01:15", "63:07", "10", "12"}));
    EXPECT_EQ(Values(*view->m_pages[1]), (V{"-", "-", "-", "-", "-", "-", "-"})) << "not read before it is shown";
    EXPECT_TRUE(view->m_clearButton->Interactable());
    EXPECT_NE(Analytics().find("\"statistics_open\""), std::string::npos);

    auto* tabs = view->m_tabButtonGroup->m_view;
    TapOn(*tabs->Buttons()[1]);
    EXPECT_EQ(view->currentPage(), 1);
    // A level started but never won gives real zeros for the wins and the rate, while times and
    // clicks stay dashes, having no finished game to come from.
    EXPECT_EQ(Values(*view->m_pages[1]), (V{"0", "1", "0%", "-", "-", "-", "-"}));
    EXPECT_NE(Analytics().find("\"statistics_page_open\""), std::string::npos);

    // Expert has no history at all, so even the counts are dashes, unlike Medium's zeros.
    TapOn(*tabs->Buttons()[3]);
    EXPECT_EQ(Values(*view->m_pages[3]), (V{"-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_FALSE(view->m_clearButton->Interactable()) << "nothing to reset";
    EXPECT_NE(view->m_clearButtonText->Text().find("Expert"), std::string::npos);
}

// Without a mouse: every tab of the statistics but the open one (which has nothing to do)
// is a Tab stop, and Enter on one opens its page.
TEST_F(StatisticsWindow, EveryTabIsATabStopThatEnterOpens) {
    Launch();
    auto* view = Open();
    const auto tabRound = [this] {
        std::vector<Engine::GameObject*> stops;
        for (int i = 0; i < 40; ++i) {
            Press(Engine::Key::Tab);
            Engine::GameObject* at = scene->events.CurrentSelected();
            if (!at || (!stops.empty() && at == stops.front())) break;
            stops.push_back(at);
        }
        return stops;
    };
    const auto& buttons = view->m_tabButtonGroup->m_view->Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    for (int page : {3, 1, 2, 0}) {
        const auto stops = tabRound();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const bool open = static_cast<int>(i) == view->currentPage();
            const bool stop = std::find(stops.begin(), stops.end(), &buttons[i]->GetGameObject()) != stops.end();
            EXPECT_EQ(stop, !open) << "tab " << i << " with page " << view->currentPage() << " open";
        }
        Engine::GameObject* tab = &buttons[static_cast<std::size_t>(page)]->GetGameObject();
        ASSERT_NE(std::find(stops.begin(), stops.end(), tab), stops.end()) << tab->Name() << " is no Tab stop";
        while (scene->events.CurrentSelected() != tab) Press(Engine::Key::Tab);
        Press(Engine::Key::Enter);
        EXPECT_EQ(view->currentPage(), page) << tab->Name();
        EXPECT_EQ(view->m_tabButtonGroup->currentActiveButton(), page);
    }
}

TEST_F(StatisticsWindow, SwipesSpringBackAtTheEndsAndTurnPastATenth) {
    Launch();
    auto* view = Open();
    auto& pages = view->m_pagesContainer->Owner();
    // Page widths are in canvas units while Drag takes screen pixels, hence the factor below. On a
    // canvas 800 wide over a 400 pixel screen it would be 0.5, and a drag of 0.3 of an 800 wide
    // page would be 120 pixels.
    const float width = view->m_pagesContainer->Size().x;
    const float toScreen = scene->ui.ScreenSize().x / app->uiRoot()->CanvasSize().x;
    // To the right by far more than a tenth, so it is the missing neighbour and not too short a
    // drag that keeps the page.
    Drag(pages, 0.3f * width * toScreen);
    EXPECT_EQ(view->currentPage(), 0) << "no page before Easy";
    EXPECT_NEAR(view->PageX(0), 0, 0.5f) << "sprung back";

    // The place of the first page view in the log. If there is none yet this is npos, and the
    // comparison at the end then fails as soon as one is written by a swipe or an arrow key.
    const std::size_t pageViews = Analytics().find("statistics_page_open");
    Press(Engine::Key::Right);
    EXPECT_EQ(view->currentPage(), 1);
    Drag(pages, -0.12f * width * toScreen);
    EXPECT_EQ(view->currentPage(), 2) << "just over a tenth to the left turns to Hard";
    EXPECT_EQ(view->m_tabButtonGroup->currentActiveButton(), 2) << "the tab follows";
    EXPECT_NEAR(view->PageX(2), 0, 0.5f);
    Drag(pages, -0.05f * width * toScreen);
    EXPECT_EQ(view->currentPage(), 2) << "under a tenth springs back";
    EXPECT_NEAR(view->PageX(2), 0, 0.5f);
    Press(Engine::Key::Left);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_EQ(Analytics().find("statistics_page_open"), pageViews) << "swipes log no page view";
}

// A wide window keeps the table, the reset button and the tabs in a centred column, and
// the tab highlight stays on its tab through live resizes.
TEST_F(StatisticsWindow, FollowsALiveResizeInAColumnWithTheHighlightOnItsTab) {
    Launch();
    auto* view = Open();
    auto* tabs = view->m_tabButtonGroup->m_view;
    TapOn(*tabs->Buttons()[2]);
    const auto screenRect = [&](Engine::GameObject& object) {
        return scene->ui.ScreenRectOf(Engine::UI::RectTransform::Of(object));
    };
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{320, 568}, std::pair{1920, 1080}}) {
        Engine::Screen::Set(w, h, 1.0f);
        Advance(0.1f);
        const Engine::Rect pages = screenRect(view->m_pagesContainer->Owner());
        EXPECT_NEAR(pages.x + pages.width / 2, w / 2.0f, 1.0f) << w;
        EXPECT_LE(pages.width, w + 0.5f) << w;
        const Engine::Rect tab = screenRect(tabs->Buttons()[2]->GetGameObject());
        const Engine::Rect highlight = screenRect(tabs->m_backingBackground->Owner());
        EXPECT_NEAR(highlight.x + highlight.width / 2, tab.x + tab.width / 2, 1.0f) << "highlight on Hard at " << w;
        EXPECT_LT(highlight.width, tab.width + 0.5f) << w;
    }
    const Engine::Rect wide = screenRect(view->m_pagesContainer->Owner());
    EXPECT_LT(wide.width, 1920 * 0.5f) << "a column, not the whole width";
    TapOn(*tabs->Buttons()[0]);
    EXPECT_EQ(view->currentPage(), 0) << "the tabs still answer where they now are";
}

TEST_F(StatisticsWindow, ResetsOnlyAfterThePopupAndAWatchedAdvert) {
    Launch();
    Play(GameDifficulty::Easy, 60, 9);
    Play(GameDifficulty::Medium, 60, 9);
    auto* view = Open();
    auto resetPopupOk = [&] {
        TapOn(*view->m_clearButton);
        EXPECT_EQ(TopId(), "statistics_reset_popup");
        TapOn(*Find<Tovera::UI::StatisticsResetPopupView>()->m_okButton);
    };
    // Declined: nothing asked for.
    TapOn(*view->m_clearButton);
    Press(Engine::Key::Escape);
    EXPECT_EQ(TopId(), "statistics");
    EXPECT_TRUE(ads.requests.empty());

    resetPopupOk();
    ASSERT_EQ(ads.requests.size(), 1u);
    EXPECT_EQ(ads.requests.back().placement, std::optional<std::string>("clear_statistics"));
    ads.FinishRewarded(false);
    Advance(0.6f);
    EXPECT_EQ(view->m_pages[0]->m_gamesWonValueText->Text(), "1") << "a skipped advert changes nothing";

    resetPopupOk();
    ads.FailRewarded();
    Advance(0.6f);
    EXPECT_EQ(TopId(), "ad_error");
    Press(Engine::Key::Escape);
    EXPECT_EQ(app->statisticsManager()->GetStatistics(GameDifficulty::Easy).GamesWon, 1);

    resetPopupOk();
    ads.FinishRewarded(true);
    Advance(0.6f);
    EXPECT_EQ(view->m_pages[0]->m_gamesWonValueText->Text(), "-");
    EXPECT_FALSE(view->m_clearButton->Interactable());
    EXPECT_EQ(app->statisticsManager()->GetStatistics(GameDifficulty::Easy).GamesStarted, 0);
    EXPECT_EQ(app->statisticsManager()->GetStatistics(GameDifficulty::Medium).GamesWon, 1) << "other difficulties stay";
    const std::string events = Analytics();
    EXPECT_NE(events.find("\"statistics_reset_click\""), std::string::npos);
    EXPECT_NE(events.find("\"statistics_reset_confirm\""), std::string::npos);
}

class TipsAndWhatsNew : public MenuWindows {
protected:
    TipsAndWhatsNew() { prefs.SetTutorialTipShown(false); }
    // A new player: the first run's tutorial game opens over the menu and its tour.
    void LaunchNewPlayer() {
        prefs.SetIsNotFirstOpened(false);
        Launch(UI::Windows::GameWindowController::TutorialId);
        Press(Engine::Key::Escape);
        Advance(1.0f);
    }
    void Relaunch(const char* expectedTop) {
        scene.reset();
        Launch(expectedTop);
    }
    std::string PopupTitle() {
        auto* popup = Find<Tovera::UI::GenericPopupWindowView>();
        return popup && popup->m_titleText ? popup->m_titleText->Text() : "none";
    }
    std::string Text(const char* key) { return app->localization()->GetText(key); }
};

TEST_F(TipsAndWhatsNew, ANewPlayerSeesTheTourOnceAndNoWhatsNew) {
    LaunchNewPlayer();
    ASSERT_EQ(TopId(), "tutorial_tip") << "the tour waits under the tutorial game";
    auto* tip = Find<UI::Windows::TutorialTipWindowView>();
    auto* menu = Find<UI::Windows::MenuWindowView>();
    const Engine::UI::Button* pointed[] = {menu->m_optionsButton, menu->m_tutorialButton, menu->m_statisticsButton};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(TopId(), "tutorial_tip");
        ASSERT_NE(tip->HighlightableButtonClone(), nullptr);
        EXPECT_EQ(tip->HighlightableButtonClone()->GetComponent<Engine::UI::Button>(), nullptr) << "the copy cannot be pressed";
        const auto copy = Engine::UI::RectTransform::Of(*tip->HighlightableButtonClone()).GetWorldCorners();
        const auto original = Engine::UI::RectTransform::Of(pointed[step]->GetGameObject()).GetWorldCorners();
        EXPECT_NEAR(copy[0].x, original[0].x, 0.5f);
        EXPECT_NEAR(copy[0].y, original[0].y, 0.5f);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(tip->m_steps[static_cast<std::size_t>(other)].m_tipText->GetGameObject().ActiveSelf(), other == step);
        EXPECT_FALSE(prefs.TutorialTipShown());
        // The back key moves on like OK.
        if (step == 1) Press(Engine::Key::Escape);
        else TapOn(*tip->m_okButton);
    }
    EXPECT_EQ(TopId(), "menu");
    EXPECT_TRUE(prefs.TutorialTipShown());
    EXPECT_EQ(PopupTitle(), "none") << "a new player gets no what's-new popup";

    Relaunch("menu");
    EXPECT_EQ(PopupTitle(), "none");
}

TEST_F(TipsAndWhatsNew, TheTourStartsAgainWhenLeftUnfinishedAndFollowsTheLanguage) {
    Launch("tutorial_tip");
    auto* tip = Find<UI::Windows::TutorialTipWindowView>();
    // On to the second tip, so that the restart below has progress to lose.
    TapOn(*tip->m_okButton);
    app->localization()->SetCurrentLanguage("de");
    // The first tip is no longer the one shown, yet its text must change language too.
    EXPECT_EQ(tip->m_steps[0].m_tipText->Text(), app->localization()->GetCollection("tutorial_tips.collection_steps")[0]);
    Relaunch("tutorial_tip");
    tip = Find<UI::Windows::TutorialTipWindowView>();
    EXPECT_TRUE(tip->m_steps[0].m_tipText->GetGameObject().ActiveSelf()) << "from the first tip again";
}

TEST_F(TipsAndWhatsNew, AnUpdatingPlayerGetsTheUnseenPopupsInTurn) {
    // A player of an earlier version: played before, saw the tour, none of the popups.
    prefs.SetIsNotFirstOpened(true);
    prefs.SetTutorialTipShown(true);
    prefs.SetNewSettingsExplanationShown(false);
    prefs.SetHintsExplanationShown(false);
    prefs.SetHintsExplanation2Shown(false);
    prefs.SetDarkThemeExplanationShown(false);
    Launch("menu");
    Advance(0.5f);
    const char* expected[] = {"main_menu.on_update.new_settings_explanation.title", "main_menu.on_update.hints_explanation.title",
                              "main_menu.on_update.dark_theme_explanation.title"};
    for (const char* title : expected) {
        SCOPED_TRACE(title);
        EXPECT_EQ(PopupTitle(), Text(title));
        Press(Engine::Key::Escape);
        Advance(0.5f);
    }
    EXPECT_EQ(TopId(), "menu");
    EXPECT_TRUE(prefs.DarkThemeExplanationShown());
    Relaunch("menu");
    EXPECT_EQ(PopupTitle(), "none") << "each popup once";
}

}  // namespace

// The about page links only to what exists: no "More games" without a maker's page, and
// the privacy policy and the terms of use open as the game's own pages, written into the
// data folder in the player's language.
TEST_F(MenuWindows, TheAboutPageOpensTheShippedDocumentsAndNoMissingPage) {
    auto fake = std::make_unique<Engine::HeadlessPlatform>();
    auto* platform = fake.get();
    auto previous = Engine::Platform::SetBackend(std::move(fake));
    Launch();
    TapOn(Find<UI::Windows::MenuWindowView>()->m_optionsButton->GetGameObject());
    TapOn(*app->uiRoot()->GetGameObject().Find("OptionsWindow/Frame/SafeArea/Pages/MainPage/Rows/About"));
    auto* about = Find<UI::Windows::OptionsAboutPageView>();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->m_moreGamesOption->GetGameObject().ActiveSelf()) << "the package names no maker's page";
    struct Row {
        UI::Windows::OptionsItem* item;
        const char* file;
        const char* title;
    };
    for (const Row& row : {Row{about->m_privacyOption, "privacy_policy.en.html", "Quenda Privacy Policy"},
                           Row{about->m_termsOption, "terms_of_use.en.html", "Quenda Terms of Use"}}) {
        SCOPED_TRACE(row.file);
        platform->ClearCalls();
        TapOn(*row.item);
        const auto page = std::filesystem::absolute(folder / "documents" / row.file);
        using Call = Engine::HeadlessPlatform::Call;
        EXPECT_EQ(platform->Calls(), (std::vector<Call>{{"OpenUrl", {Engine::Platform::FileAddress(page)}}}));
        std::ifstream in(page);
        const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(html.find(std::string("<h1>") + row.title + "</h1>"), std::string::npos);
    }
    EXPECT_EQ(TopId(), "options") << "the game stays where it was";
    scene.reset();
    Engine::Platform::SetBackend(std::move(previous));
}
