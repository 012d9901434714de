// The main menu over the window framework with recording services: the Continue button
// follows the save store at every showing, Play offers a restart only while a game is
// saved, a chosen difficulty asks before it abandons the saved game and, agreed,
// abandons it (logged as dropped and counted as started) before any advert, the advert placements follow the rules, a restart
// without a save is refused, and the back key sends the application to the background.

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/SplashScreenVC.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "levels/save/ISaveManager.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "screens/ScreenServices.h"
#include "screens/difficulty/DifficultySelectorWindowController.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/menu/ChangelogManager.h"
#include "screens/menu/MenuWindowController.h"
#include "screens/menu/MenuWindowView.h"
#include "screens/menu/UnfinishedGameQuestion.h"
#include "screens/tips/TutorialTipWindowView.h"
#include "services/ads/RecordingAdsController.h"
#include "services/analytics/FakeQuendaAnalytics.h"
#include "services/native/IApplicationUtils.h"
#include "services/native/INativeDialogBuilder.h"
#include "services/native/NativeUtil.h"
#include "statistics/IStatisticsManager.h"
#include "ui/framework/popups/GenericPopupWindowView.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/PopupServices.h"

namespace {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;
using UI::Windows::MenuWindowController;
using UI::Windows::MenuWindowView;

class FakeSaves final : public Game::Levels::ISaveManager {
public:
    bool UnfinishedGameExists() override { return saved; }
    bool TryLoad(Game::Levels::LevelConfig& config, Game::Levels::LevelData&) override {
        ++loads;
        if (!saved || !loadable) return false;
        config.id = 42;
        config.difficulty = GameDifficulty::Hard;
        return true;
    }
    void Save(const Game::Levels::LevelConfig&, const Game::Levels::LevelData&, Game::Levels::SaveMode) override {}
    void DeleteSave() override { saved = false; }
    std::vector<int> GetExcludedLevels(GameDifficulty) override { return {}; }
    void AddExcludedLevel(GameDifficulty, int) override {}
    void ClearExcludedLevels(GameDifficulty) override {}

    bool saved = false;
    bool loadable = true;
    int loads = 0;
};

class FakeStatistics final : public Statistics::IStatisticsManager {
public:
    Statistics::StatisticsData GetStatistics(GameDifficulty) override { return {}; }
    int GetWinStreak() override { return 0; }
    int GetWinsTotal() override { return winsTotal; }
    void AddCompletedLevel(const Game::Levels::LevelConfig&, const Game::Levels::LevelData&) override {}
    void AddStartedLevel(int id, GameDifficulty difficulty) override {
        started.push_back(std::to_string(id) + " " + std::to_string(static_cast<int>(difficulty)));
    }
    void Clear(GameDifficulty) override {}

    int winsTotal = 0;
    std::vector<std::string> started;
};

class FakeApplication final : public Tovera::NativeUtils::IApplicationUtils {
public:
    bool DarkThemeAvailable() override { return false; }
    std::future<bool> GetNotificationsEnabledAsync() override {
        std::promise<bool> answer;
        answer.set_value(false);
        return answer.get_future();
    }
    std::unique_ptr<Tovera::NativeUtils::INativeDialogBuilder> CreateNativeDialog() override { return nullptr; }
    void MoveBack() override { ++movedBack; }
    bool HasVibrator() override { return false; }
    void Vibrate(std::int64_t) override {}
    bool GetSystemDarkThemeEnabled() override { return false; }

    int movedBack = 0;
};

// The preferences come first, so they outlive every window.
struct MenuPreferences {
    MenuPreferences() : store(temp / "prefs.json") {
        // The tip tour that opens until it was seen has tests of its own.
        prefs.SetTutorialTipShown(true);
    }
    Tests::TempFolder temp;
    Engine::PreferenceStore store;
    Data::PrefsStorageProvider_v1 storage{store};
    Data::QuendaPrefsManager prefs{storage};
    // The native bridges with an application bridge that counts the back key's moves.
    Tovera::NativeUtils::NativeUtil native{std::make_unique<FakeApplication>()};
};

class MenuScene : protected MenuPreferences, protected FrameworkTest::PopupServices, public FrameworkTest::FrameworkTestScene {
public:
    using MenuPreferences::prefs;
    MenuScene() {
        ServeTree(*scene.canvasObject);
        ui.reset();
        settings.Add<MenuWindowView>("MenuWindow");
        settings.Add<UI::Windows::DifficultySelectorWindowView>("DifficultySelector");
        settings.Add<UI::Windows::TutorialTipWindowView>("TutorialTip");
        ui = std::make_unique<Tovera::UI::UiManager>(*root, settings);
        handed.saves = saves.get();
        handed.prefs = &prefs;
        handed.native = &native;
        handed.localization = &localization;
        handed.statistics = statistics.get();
        handed.analytics = analytics.get();
        handed.anyGameStartedThisSession = &startedThisSession;
        auto* splashCanvas = Engine::GameObject::Create("SplashCanvas", scene.canvasObject);
        splashCanvas->AddComponent<Engine::UI::Canvas>();
        splash = Engine::GameObject::Create("Splash", splashCanvas)->AddComponent<App::SplashScreenVC>();
        splash->Hide(false);
        handed.splash = splash;
        ads.canShowInterstitial = true;
        handed.ads = &ads;
        ui->SetServices(handed);
    }

    void SetChangelog(UI::Windows::ChangelogManager* changelog) {
        handed.changelog = changelog;
        ui->SetServices(handed);
    }

    std::shared_ptr<MenuWindowController> OpenMenu() {
        auto menu = ui->Open<MenuWindowController>(false, WindowTransition::None);
        view = menu->ViewTransform()->GetComponent<MenuWindowView>();
        Advance(0.5f);
        return menu;
    }
    std::string TopId() const {
        auto top = ui->CurrentWindow();
        return top ? top->WindowId() : std::string("none");
    }
    const Localization::LocalizationManager& Texts() const { return localization; }
    Tovera::UI::GenericPopupWindowView* Popup() const {
        return root->GetGameObject().GetComponentInChildren<Tovera::UI::GenericPopupWindowView>();
    }
    // Answers the unfinished-game question with Start new or Continue it.
    void Answer(bool startNew) {
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr);
        TapOn((startNew ? popup->m_okButton : popup->m_cancelButton)->GetGameObject());
        Advance(0.5f);
    }
    std::vector<std::string> Placements() const {
        std::vector<std::string> placements;
        for (const auto& request : ads.requests) placements.push_back(request.placement.value_or("none"));
        return placements;
    }

    std::shared_ptr<FakeSaves> saves = std::make_shared<FakeSaves>();
    std::shared_ptr<FakeStatistics> statistics = std::make_shared<FakeStatistics>();
    std::shared_ptr<QuendaTests::FakeQuendaAnalytics> analytics = std::make_shared<QuendaTests::FakeQuendaAnalytics>();
    Ads::RecordingAdsController ads;
    UI::Windows::ScreenServices handed;
    bool startedThisSession = false;
    App::SplashScreenVC* splash = nullptr;
    FakeApplication* application = static_cast<FakeApplication*>(&native.Application());
    MenuWindowView* view = nullptr;
};

TEST(MenuWindowController, ContinueButtonFollowsTheSaveStoreAtEveryShowing) {
    MenuScene s;
    s.saves->saved = true;
    auto menu = s.OpenMenu();
    EXPECT_TRUE(s.view->continueButtonAvailable());

    // Covered by another window, the save goes; coming back refreshes the button.
    s.ui->Open<FrameworkTest::TestWindow<1>>(WindowTransition::None);
    s.saves->saved = false;
    s.ui->Back(WindowTransition::None);
    s.Advance(0.5f);
    EXPECT_EQ(s.TopId(), "menu");
    EXPECT_FALSE(s.view->continueButtonAvailable());
}

TEST(MenuWindowController, PlayOffersRestartOnlyWhileAGameIsSaved) {
    for (bool saved : {false, true}) {
        MenuScene s;
        s.saves->saved = saved;
        s.OpenMenu();
        s.TapOn(s.view->m_playButton->GetGameObject());
        s.Advance(0.5f);
        ASSERT_EQ(s.TopId(), UI::Windows::DifficultySelectorWindowController::Id) << "saved=" << saved;
        auto* selector = s.root->GetGameObject().GetComponentInChildren<UI::Windows::DifficultySelectorWindowView>();
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->m_restartButton->GetGameObject().ActiveSelf(), saved);
    }
}

TEST(MenuWindowController, DismissedSelectorChangesNothing) {
    MenuScene s;
    s.saves->saved = true;
    s.OpenMenu();
    s.TapOn(s.view->m_playButton->GetGameObject());
    s.Advance(0.5f);
    s.PressBack();
    s.Advance(0.5f);
    EXPECT_EQ(s.TopId(), "menu");
    EXPECT_TRUE(s.analytics->calls.empty());
    EXPECT_TRUE(s.statistics->started.empty());
    EXPECT_TRUE(s.ads.requests.empty());
    EXPECT_EQ(s.saves->loads, 0);
}

TEST(MenuWindowController, AbandoningASavedGameLogsAndCountsItBeforeTheAdvert) {
    struct Case {
        const char* name;
        bool restart;
        GameDifficulty difficulty;
        int winsTotal;
        bool startedThisSession;
        const char* placement;  // null: no advert, the game opens at once
    };
    const Case cases[] = {
        {"restart", true, GameDifficulty::None, 0, false, "game_restart"},
        {"new game, 4 wins, played this run", false, GameDifficulty::Easy, 4, true, "game_start"},
        {"new game, 10 wins, played this run", false, GameDifficulty::Expert, 10, true, "game_start"},
    };
    for (const Case& c : cases) {
        MenuScene s;
        s.saves->saved = true;
        s.statistics->winsTotal = c.winsTotal;
        s.startedThisSession = c.startedThisSession;
        auto menu = s.OpenMenu();
        menu->OnDifficultySelected(c.restart, c.difficulty);
        if (!c.restart) {
            s.Advance(0.5f);
            ASSERT_EQ(s.TopId(), UI::Windows::UnfinishedGameQuestion::WindowId) << c.name;
            EXPECT_TRUE(s.analytics->calls.empty()) << c.name << ": dropped before the player agreed";
            s.Answer(true);
        }
        ASSERT_EQ(s.analytics->calls.size(), 1u) << c.name;
        EXPECT_EQ(s.analytics->calls[0].rfind("LogGameDrop 42 Hard", 0), 0u) << c.name << ": " << s.analytics->calls[0];
        EXPECT_EQ(s.statistics->started, std::vector<std::string>{"42 3"}) << c.name;
        s.Advance(1.6f);  // the splash comes in its advert look before the advert is asked for
        EXPECT_EQ(s.Placements(), std::vector<std::string>{c.placement}) << c.name;
        EXPECT_TRUE(s.splash->IsShown()) << c.name << ": the advert plays behind the splash";
    }
}

TEST(MenuWindowController, ANewGameAsksFirstAndAKeptGameIsContinuedUntouched) {
    for (bool byBackKey : {false, true}) {
        MenuScene s;
        s.saves->saved = true;
        s.statistics->winsTotal = 10;
        s.startedThisSession = true;
        auto menu = s.OpenMenu();
        menu->OnDifficultySelected(false, GameDifficulty::Expert);
        s.Advance(0.5f);
        ASSERT_EQ(s.TopId(), UI::Windows::UnfinishedGameQuestion::WindowId);
        auto* popup = s.Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_subtitleText->Text(), "Your Hard game in progress will be lost.") << "it names the game waiting";
        EXPECT_EQ(popup->m_cancelButtonText->Text(), s.Texts().GetText("game.unfinished.button_continue"));
        EXPECT_EQ(popup->m_okButtonText->Text(), s.Texts().GetText("game.unfinished.button_new"));
        if (byBackKey) {
            s.PressBack();
            s.Advance(0.5f);
        } else {
            s.Answer(false);
        }
        EXPECT_TRUE(s.analytics->calls.empty()) << "kept, nothing is logged as dropped";
        EXPECT_TRUE(s.statistics->started.empty());
        EXPECT_TRUE(s.saves->saved);
        s.Advance(1.6f);
        EXPECT_EQ(s.Placements(), std::vector<std::string>{"game_continue"}) << "the kept game is continued";
    }
}

TEST(MenuWindowController, RestartWithoutASaveIsRefusedAndOpensNothing) {
    for (bool savedButUnloadable : {false, true}) {
        MenuScene s;
        s.saves->saved = savedButUnloadable;
        s.saves->loadable = false;
        auto menu = s.OpenMenu();
        try {
            menu->OnDifficultySelected(true, GameDifficulty::None);
            ADD_FAILURE() << "a restart without a save was accepted";
        } catch (const Engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Cannot restart level: save not found!");
        }
        EXPECT_EQ(s.TopId(), "menu");
        EXPECT_TRUE(s.analytics->calls.empty());
        EXPECT_TRUE(s.ads.requests.empty());
    }
}

TEST(MenuWindowController, ContinueShowsTheContinueAdvertOrRefreshesWhenTheSaveIsGone) {
    MenuScene s;
    s.saves->saved = true;
    s.OpenMenu();
    s.TapOn(s.view->m_continueButton->GetGameObject());
    s.Advance(1.6f);
    EXPECT_EQ(s.Placements(), std::vector<std::string>{"game_continue"});

    MenuScene gone;
    gone.saves->saved = true;
    gone.OpenMenu();
    gone.saves->saved = false;
    gone.TapOn(gone.view->m_continueButton->GetGameObject());
    EXPECT_FALSE(gone.view->continueButtonAvailable());
    EXPECT_TRUE(gone.ads.requests.empty());
    EXPECT_EQ(gone.TopId(), "menu");
}

TEST(MenuWindowController, BackKeySendsTheApplicationAwayAndKeepsTheMenu) {
    MenuScene s;
    s.OpenMenu();
    s.PressBack();
    EXPECT_EQ(s.application->movedBack, 1);
    EXPECT_EQ(s.TopId(), "menu");
    EXPECT_EQ(s.ui->WindowsCount(), 1);
}

TEST(MenuWindowController, ButtonsAreLabelledInTheCurrentLanguage) {
    MenuScene s;
    s.OpenMenu();
    EXPECT_EQ(s.view->m_playButtonText->Text(), s.Texts().GetText("main_menu.button_new_game"));
    EXPECT_EQ(s.view->m_continueButtonText->Text(), s.Texts().GetText("main_menu.button_continue"));
    const auto tips = s.view->ButtonsForTutorialTipWindow();
    EXPECT_EQ(tips.at(MenuWindowView::TipButton::Options), s.view->m_optionsButton);
    EXPECT_EQ(tips.at(MenuWindowView::TipButton::Tutorial), s.view->m_tutorialButton);
    EXPECT_EQ(tips.at(MenuWindowView::TipButton::Statistics), s.view->m_statisticsButton);
}

TEST(MenuWindowController, WhatsNewPopupsFollowOnceTheTutorialTipWasSeen) {
    for (bool tipShown : {false, true}) {
        MenuScene s;
        s.prefs.SetTutorialTipShown(tipShown);
        auto changelog = std::make_shared<UI::Windows::ChangelogManager>(s.prefs);
        changelog->Initialize(false);
        s.SetChangelog(changelog.get());
        s.OpenMenu();
        if (!tipShown) {
            EXPECT_EQ(s.TopId(), "tutorial_tip") << "the tour comes first";
            EXPECT_FALSE(s.prefs.NewSettingsExplanationShown());
            continue;
        }
        // Each answer brings the menu back on top, which shows the next one.
        // (The popups carry the menu's window id.)
        int popups = 0;
        for (; popups < 6 && s.ui->WindowsCount() > 1; ++popups) {
            EXPECT_EQ(s.TopId(), "menu");
            s.ui->Back(WindowTransition::None);
        }
        EXPECT_EQ(popups, 3) << "the first, the second and the fourth";
        EXPECT_EQ(s.ui->WindowsCount(), 1);
        EXPECT_TRUE(s.prefs.DarkThemeExplanationShown());
    }
}

}  // namespace
