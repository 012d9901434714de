// Start-up in a fresh data folder, driven frame by frame on the hand-advanced clock:
// the services come up in their order behind the splash, consent is asked when none is
// stored (and a decline is stored and keeps analytics off), the main menu opens and the
// splash stays at least 2 s.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationInitializer.h"
#include "app/CrashReportKeys.h"
#include "app/LoadingScreenVc.h"
#include "app/NoticeBannerVc.h"
#include "app/SplashScreenVC.h"
#include "data/migration/MigrationFailedException.h"
#include "data/migration/UserDatabaseFile.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/SettingsProvider.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/input/Key.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "engine/support/FileText.h"
#include "engine/support/Unprivileged.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "levels/db/SqliteException.h"
#include "levels/db/UserDbProvider.h"
#include "levels/save/ISaveManager.h"
#include "puzzle/records/GameDifficulty.h"
#include "screens/gdpr/GdprWindowView.h"
#include "screens/menu/MenuWindowController.h"
#include "screens/menu/UnfinishedGameQuestion.h"
#include "services/ads/RecordingAdsController.h"
#include "services/analytics/CrashReporter_Desktop.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/NativeUtil.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/GenericPopupWindowView.h"

namespace {

using App::ApplicationInitializer;

class ApplicationStartup : public ::testing::Test {
protected:
    ApplicationStartup() {
        // The tip tour and the what's-new popups that open over the menu have tests of their own.
        prefs.SetTutorialTipShown(true);
        prefs.SetNewSettingsExplanationShown(true);
        prefs.SetHintsExplanationShown(true);
        prefs.SetHintsExplanation2Shown(true);
        prefs.SetDarkThemeExplanationShown(true);
    }
    ~ApplicationStartup() override { scene.reset(); }

    ApplicationInitializer& Launch(bool preferencesReset = false, bool preferencesUnreadable = false) {
        scene = std::make_unique<EngineTest::UiTestScene>();
        App::StartupOptions options;
        options.dataFolder = folder;
        options.ads = &ads;
        options.preferences = store.get();
        options.native = native.get();
        options.preferencesReset = preferencesReset;
        if (preferencesUnreadable) options.preferencesUnreadable = folder / "prefs.json";
        app = &ApplicationInitializer::Launch(scene->runtime, options);
        return *app;
    }
    void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) scene->Frame(0.1f);
    }
    std::string TopId() const {
        auto top = app->uiManager()->CurrentWindow();
        return top ? top->WindowId() : "none";
    }
    void PressBack() {
        scene->events.BeginFrame();
        scene->events.KeyDown(Engine::Key::Escape);
        scene->runtime.Tick(1.0f / 60);
    }
    // A tap where the consent window's Accept or Decline button is drawn (the splash is
    // still shown over the windows then).
    void AnswerConsent(bool accept) {
        auto top = app->uiManager()->CurrentWindow();
        ASSERT_TRUE(top && top->WindowId() == "gdpr");
        auto* view = top->ViewTransform()->GetComponent<UI::Windows::GdprWindowView>();
        ASSERT_NE(view, nullptr);
        TapButton(*(accept ? view->m_okButton : view->m_cancelButton));
    }
    // A tap where the button is drawn.
    void TapButton(const Engine::UI::Button& button) {
        scene->ui.UpdateLayout();
        const auto corners = Engine::UI::RectTransform::Of(button.GetGameObject()).GetWorldCorners();
        const Engine::Vector2 center = (corners[0] + corners[2]) * 0.5f;
        scene->events.BeginFrame();
        scene->Tap({center.x, scene->ui.ScreenSize().y - center.y});
        scene->runtime.Tick(1.0f / 60);
    }
    // Agrees to give up the unfinished game when a new one asks.
    void StartNewOverTheSave() {
        if (TopId() != UI::Windows::UnfinishedGameQuestion::WindowId) return;
        Advance(2.0f);  // the launch splash, over every window, has gone
        auto* view = app->uiManager()->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::GenericPopupWindowView>();
        ASSERT_NE(view, nullptr);
        TapButton(*view->m_okButton);
        Advance(0.5f);
    }

    Tests::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    std::unique_ptr<Engine::PreferenceStore> store = std::make_unique<Engine::PreferenceStore>(folder / "prefs.json");
    // The game's keys as the test sets and reads them, over the store the game is handed.
    Data::PrefsStorageProvider_v1 storage{*store};
    Data::QuendaPrefsManager prefs{storage};
    Ads::RecordingAdsController ads;
    // Native bridges of a test's own (null: start-up's desktop forms without hooks).
    std::unique_ptr<Tovera::NativeUtils::NativeUtil> native;
    std::unique_ptr<EngineTest::UiTestScene> scene;
    ApplicationInitializer* app = nullptr;
};

TEST_F(ApplicationStartup, BuildsServicesInOrderAndAsksForConsentBehindTheSplash) {
    auto& startup = Launch();
    const std::vector<std::string> expected{"settings",  "localization", "databases", "migration", "statistics", "changelog",
                                            "analytics", "windows",      "tweens",    "themes",    "splash"};
    EXPECT_EQ(startup.BuiltServices(), expected);
    EXPECT_EQ(ApplicationInitializer::instance(), &startup);
    for (bool present :
         {startup.settings() != nullptr, startup.localization() != nullptr, startup.levelProvider() != nullptr,
          startup.statisticsManager() != nullptr, startup.saveManager() != nullptr, startup.trendsManager() != nullptr,
          startup.analytics() != nullptr, startup.themesManager() != nullptr, startup.splash() != nullptr})
        EXPECT_TRUE(present);
    EXPECT_TRUE(std::filesystem::exists(folder / Data::DbProviders::UserDbProvider::FileName));
    EXPECT_TRUE(startup.isFirstRun());
    EXPECT_EQ(startup.GetStage(), ApplicationInitializer::Stage::WaitingForConsent);
    EXPECT_EQ(TopId(), "gdpr");
    EXPECT_TRUE(startup.splash()->IsShown());
    EXPECT_FALSE(ads.initializedWith.has_value()) << "adverts wait for the consent answer";
}

TEST_F(ApplicationStartup, DeclinedConsentIsStoredKeepsAnalyticsOffAndOpensTheMenu) {
    auto& startup = Launch();
    Advance(0.5f);
    PressBack();
    Advance(0.5f);
    EXPECT_EQ(TopId(), "gdpr") << "the back key does not answer the consent question";
    EXPECT_FALSE(prefs.GdprAccepted().has_value());
    ASSERT_TRUE(startup.splash()->IsShown());
    AnswerConsent(false);
    EXPECT_EQ(prefs.GdprAccepted(), std::optional<bool>(false));
    EXPECT_EQ(startup.GetStage(), ApplicationInitializer::Stage::Running);
    EXPECT_EQ(ads.initializedWith, std::optional<bool>(false));
    EXPECT_FALSE(startup.analytics()->Initialized());
    EXPECT_FALSE(startup.sdkInitialized());
    EXPECT_NE(startup.notificationsScheduler(), nullptr) << "notifications come whatever the answer";
    EXPECT_TRUE(prefs.FirstOpenedDate().has_value());
    Advance(0.5f);
    // A first run opens the tutorial game over the menu; leaving it ends the first run.
    EXPECT_EQ(TopId(), "game_tutorial");
    EXPECT_FALSE(prefs.IsNotFirstOpened());
    Advance(0.5f);
    PressBack();
    Advance(1.0f);
    EXPECT_EQ(TopId(), "menu");
    EXPECT_TRUE(prefs.IsNotFirstOpened());
}

TEST_F(ApplicationStartup, StoredConsentStartsAnalyticsAndTheSplashStaysTwoSeconds) {
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);  // a returning player: no tutorial game
    auto& startup = Launch();
    EXPECT_EQ(startup.GetStage(), ApplicationInitializer::Stage::Finishing) << "no consent question";
    Advance(0.3f);
    EXPECT_EQ(startup.GetStage(), ApplicationInitializer::Stage::Running);
    EXPECT_TRUE(startup.analytics()->Initialized());
    EXPECT_TRUE(startup.sdkInitialized());
    EXPECT_EQ(ads.initializedWith, std::optional<bool>(true));
    EXPECT_EQ(TopId(), "menu");
    Advance(1.5f);  // 1.8 s since it was shown
    EXPECT_TRUE(startup.splash()->IsShown());
    Advance(0.7f);  // 2 s, then the 0.4 s fade
    EXPECT_FALSE(startup.splash()->IsShown());
}

TEST_F(ApplicationStartup, ReplacedDamagedDatabaseIsToldInAPopupOverTheMenu) {
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);  // a returning player: no tutorial game
    {
        std::ofstream junk(folder / Data::DbProviders::UserDbProvider::FileName, std::ios::binary);
        junk << "this is not a database, but it is the player's file";
    }
    auto& startup = Launch();
    Advance(0.3f);
    EXPECT_EQ(startup.GetStage(), ApplicationInitializer::Stage::Running);
    EXPECT_EQ(TopId(), "startup_damaged_database");
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("damaged") != std::string::npos) ++kept;
    EXPECT_EQ(kept, 1) << "the damaged file is kept aside";
    Advance(0.5f);  // the popup's opening, after which it answers the back key
    PressBack();
    Advance(0.5f);
    EXPECT_EQ(TopId(), "menu");
}

// Damage the game can set aside is told once in a popup over the menu; the player's data
// is kept, and playing goes on at once.
TEST_F(ApplicationStartup, DamageSetAsideIsToldInAPopupAndPlayGoesOn) {
    using Data::Sqlite::SqliteCommand;
    const auto db = folder / Data::DbProviders::UserDbProvider::FileName;
    const auto sql = [&](const std::string& text) {
        Data::DbProviders::UserDbProvider provider(db, std::string(Engine::Resources::LoadText("sql/user_data_init.sql")));
        provider.Do([&](SqliteCommand& command) {
            command.SetCommandText(text);
            command.ExecuteNonQuery();
        });
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* popup;
        const char* kept;  // a query that is 1 when the player's data was kept
        bool preferencesReset = false;
        bool preferencesUnreadable = false;
    };
    const std::vector<Case> cases{
        {"a cell byte of 9", [&] { sql("UPDATE progress SET data = x'09' || substr(data, 2)"); }, "startup_damaged_save",
         "SELECT COUNT(*) = 1 FROM progress_damaged WHERE hex(substr(data, 1, 1)) = '09'"},
        {"bad config JSON", [&] { sql("UPDATE progress SET config = '{\"id\":'"); }, "startup_damaged_save",
         "SELECT COUNT(*) = 1 FROM progress_damaged WHERE config = '{\"id\":'"},
        {"dropped progress table", [&] { sql("DROP TABLE progress"); }, "startup_repaired_database",
         "SELECT COUNT(*) = 1 FROM excluded_levels"},
        {"dropped games_started table", [&] { sql("DROP VIEW games_completed_view; DROP TABLE games_started"); },
         "startup_repaired_database", "SELECT COUNT(*) = 1 FROM progress"},
        {"settings reset", [] {}, "startup_settings_reset", "SELECT COUNT(*) = 1 FROM progress", true},
        {"settings the game may not read", [] {}, "startup_settings_unreadable", "SELECT COUNT(*) = 1 FROM progress", false,
         true},
    };
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);  // a returning player: no tutorial game
    for (const auto& c : cases) {
        std::filesystem::remove(db);
        {
            auto& first = Launch();
            Advance(0.5f);
            auto menu = std::dynamic_pointer_cast<UI::Windows::MenuWindowController>(first.uiManager()->CurrentWindow());
            ASSERT_NE(menu, nullptr) << c.name;
            menu->OnDifficultySelected(false, Game::Levels::GameDifficulty::Easy);
            Advance(0.5f);
            ASSERT_TRUE(first.saveManager()->UnfinishedGameExists()) << c.name;
            scene.reset();
        }
        c.damage();

        auto& startup = Launch(c.preferencesReset, c.preferencesUnreadable);
        Advance(0.5f);
        EXPECT_EQ(TopId(), c.popup) << c.name;
        PressBack();
        Advance(0.5f);
        EXPECT_EQ(TopId(), "menu") << c.name << ": one notice only";
        {
            Data::DbProviders::UserDbProvider provider(db, std::string(Engine::Resources::LoadText("sql/user_data_init.sql")));
            EXPECT_EQ(provider.Do<std::int64_t>([&](SqliteCommand& command) {
                command.SetCommandText(c.kept);
                return command.ExecuteScalar().AsInt64();
            }),
                      1)
                << c.name;
        }
        auto menu = std::dynamic_pointer_cast<UI::Windows::MenuWindowController>(startup.uiManager()->CurrentWindow());
        ASSERT_NE(menu, nullptr) << c.name;
        menu->OnDifficultySelected(false, Game::Levels::GameDifficulty::Medium);
        Advance(0.5f);
        StartNewOverTheSave();
        EXPECT_EQ(TopId(), "game") << c.name;
        scene.reset();
    }
}

// What the game may not use, or must not write, stops it with the reason in a native
// box; the file stays exactly as it was.
TEST_F(ApplicationStartup, AFileTheGameMayNotUseStopsItWithTheReasonAndIsLeftAsItIs) {
    const auto db = folder / Data::DbProviders::UserDbProvider::FileName;
    struct Case {
        const char* name;
        const char* sql;
        std::filesystem::perms perms;
        const char* told;
    };
    const std::vector<Case> cases{
        {"newer schema", "PRAGMA user_version = 99", std::filesystem::perms::all, "Please update the game"},
        {"no permission", "", std::filesystem::perms::none, "may not read or write"},
    };
    for (const auto& c : cases) {
        {
            Data::DbProviders::UserDbProvider provider(db, std::string(Engine::Resources::LoadText("sql/user_data_init.sql")));
            provider.Do([&](Data::Sqlite::SqliteCommand& command) {
                command.SetCommandText(std::string(c.sql) + ";INSERT INTO excluded_levels VALUES (1, 5)");
                command.ExecuteNonQuery();
            });
        }
        std::filesystem::permissions(folder, std::filesystem::perms::all);
        if (std::filesystem::exists(folder / "prefs.json"))
            std::filesystem::permissions(folder / "prefs.json", std::filesystem::perms::all);
        const auto before = Tests::ReadFile(db);
        std::filesystem::permissions(db, c.perms);
        const std::string seen = Tests::AsUnprivileged([&] {
            std::string told;
            Tovera::NativeUtils::DesktopNativeHooks hooks;
            hooks.showMessageBox = [&](const Tovera::NativeUtils::NativeMessageBox& box,
                                       std::function<void(Tovera::NativeUtils::NativeDialogResult)> answer) {
                told += box.message;
                answer(Tovera::NativeUtils::NativeDialogResult::Positive);
            };
            native = std::make_unique<Tovera::NativeUtils::NativeUtil>(hooks);
            try {
                Launch();
                told += " | launched";
            } catch (const std::exception& e) {
                told += std::string(" | stopped: ") + e.what();
            }
            scene.reset();
            native.reset();
            return told;
        });
        EXPECT_NE(seen.find(c.told), std::string::npos) << c.name << ": " << seen;
        EXPECT_NE(seen.find("stopped"), std::string::npos) << c.name << ": " << seen;
        std::filesystem::permissions(db, std::filesystem::perms::all);
        EXPECT_EQ(Tests::ReadFile(db), before) << c.name;
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files += entry.path().filename() != "prefs.json";
        EXPECT_EQ(files, 1u) << c.name << ": no backup, no new database";
        std::filesystem::remove(db);
    }
}

// Settings that cannot be written (here the store's temporary file is taken by a folder)
// do not stop start-up: the answer works from memory, the player is told once, and a
// later write that works clears the way for the next notice.
TEST_F(ApplicationStartup, PreferencesThatCannotBeWrittenAreToldOnceAndTheMenuStillOpens) {
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);  // a returning player: no tutorial game
    {
        Launch();
        Advance(0.5f);
        scene.reset();
    }
    std::filesystem::create_directory(folder / "prefs.json.tmp");
    // Start-up stores the first-open date again once consent is known.
    store->DeleteKey("first_opened_date");
    auto& startup = Launch();
    Advance(0.5f);
    EXPECT_EQ(TopId(), "menu");
    EXPECT_TRUE(prefs.FirstOpenedDate().has_value()) << "kept in memory";
    // The game's own writes from here on, which its storage tells the banner of.
    auto& gamePrefs = *startup.prefs();
    auto* notices = startup.notices();
    ASSERT_NE(notices, nullptr);
    EXPECT_TRUE(notices->IsShown());
    EXPECT_EQ(notices->Text(), "Your progress could not be saved: Is a directory");
    Advance(App::NoticeBannerVc::ShownSeconds);
    EXPECT_FALSE(notices->IsShown()) << "a notice goes by itself";
    gamePrefs.SetTutorialTipShown(true);
    EXPECT_FALSE(notices->IsShown()) << "not told at every failing write";
    Advance(static_cast<float>(App::NoticeBannerVc::RemindSeconds));
    gamePrefs.SetTutorialTipShown(true);
    EXPECT_TRUE(notices->IsShown()) << "told again a minute on while writes keep failing";
    Advance(App::NoticeBannerVc::ShownSeconds);

    std::filesystem::remove(folder / "prefs.json.tmp");
    gamePrefs.SetTutorialTipShown(true);
    Engine::PreferenceStore onDisk(folder / "prefs.json");
    EXPECT_TRUE(onDisk.HasKey("first_opened_date")) << "the retry wrote what memory held";
    notices->WriteFailed(Data::Sqlite::SqliteException("Cannot commit: database or disk is full", SQLITE_FULL));
    EXPECT_EQ(notices->Text(), "Your progress could not be saved: disk full");
}

TEST_F(ApplicationStartup, ChosenDifficultyFromTheMenuStartsAGameOfIt) {
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);  // a returning player: no tutorial game
    auto& startup = Launch();
    Advance(0.5f);
    auto menu = std::dynamic_pointer_cast<UI::Windows::MenuWindowController>(startup.uiManager()->CurrentWindow());
    ASSERT_NE(menu, nullptr);
    // No saved game to abandon: the game opens at once, without an advert.
    menu->OnDifficultySelected(false, Game::Levels::GameDifficulty::Medium);
    Advance(0.5f);
    EXPECT_EQ(TopId(), "game");
    for (const auto& request : ads.requests) EXPECT_NE(request.type, Ads::AdType::Interstitial);
    EXPECT_TRUE(startup.isAnyGameStartedThisSession());
    EXPECT_TRUE(startup.saveManager()->UnfinishedGameExists()) << "a new game is saved at once";
}

TEST_F(ApplicationStartup, DestroyedOnItsOwnLeavesTheRegistryAndASecondStartKeepsTheFiles) {
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);  // a returning player: no tutorial game
    auto& startup = Launch();
    Advance(0.5f);
    startup.GetGameObject().Destroy();
    scene->Frame();
    EXPECT_EQ(ApplicationInitializer::instance(), nullptr);
    // A second start in the same folder finds the player's files sound and keeps them.
    scene.reset();
    auto& again = Launch();
    Advance(0.5f);
    EXPECT_FALSE(again.isFirstRun() && !prefs.FirstOpenedDate().has_value());
    EXPECT_EQ(TopId(), "menu");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

TEST_F(ApplicationStartup, CrashKeysFollowTheWindowAndTheSettingsOnlyWithConsent) {
    {
        auto& declined = Launch();
        Advance(0.5f);
        AnswerConsent(false);
        EXPECT_EQ(declined.crashReporter(), nullptr) << "no crash reporting without consent";
    }
    scene.reset();
    prefs.SetGdprAccepted(true);
    // The first start's tutorial was not left by the player, only by the scene going.
    EXPECT_FALSE(prefs.IsNotFirstOpened());
    prefs.SetIsNotFirstOpened(true);
    auto& startup = Launch();
    Advance(0.5f);
    auto* crash = dynamic_cast<Tovera::Analytics::CrashReporter_Desktop*>(startup.crashReporter());
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->CustomKeys().at("window"), "menu");
    EXPECT_TRUE(std::filesystem::exists(folder / Tovera::Analytics::CrashReporter_Desktop::FileName));
    startup.settings()->SetZenMode(true);
    EXPECT_EQ(crash->CustomKeys().at("user_settings"), App::CrashReportKeys::UserSettings(*startup.settings()));
    EXPECT_NE(crash->CustomKeys().at("user_settings").find("\"zen_mode\":1"), std::string::npos);
}

TEST_F(ApplicationStartup, CrashUserSettingsIsCompactJsonInItsFixedOrder) {
    prefs.SetGdprAccepted(true);
    auto& startup = Launch();
    auto& settings = *startup.settings();
    // Everything on but dark mode and zen mode.
    settings.SetVibration(true);
    settings.SetDarkMode(false);
    settings.SetSyncDarkMode(true);
    settings.SetZenMode(false);
    settings.SetLongTapMarking(true);
    settings.SetHighlightMistakes(true);
    // Vibration and following the system's theme stay off where the machine offers neither.
    const char* vibro = settings.Vibration() ? "1" : "0";
    const char* sync = settings.SyncDarkMode() ? "1" : "0";
    EXPECT_EQ(App::CrashReportKeys::UserSettings(settings),
              std::string("{\"vibro\":") + vibro + ",\"dark_mode\":0,\"sync_dark_mode\":" + sync +
                  ",\"zen_mode\":0,\"longtap_marking\":1,\"highlight_mistakes\":1}");
    settings.SetDarkMode(true);
    settings.SetLongTapMarking(false);
    EXPECT_EQ(App::CrashReportKeys::UserSettings(settings),
              std::string("{\"vibro\":") + vibro + ",\"dark_mode\":1,\"sync_dark_mode\":" + sync +
                  ",\"zen_mode\":0,\"longtap_marking\":0,\"highlight_mistakes\":1}");
}

TEST_F(ApplicationStartup, LoadingScreenBlocksAndSpinsWhileShown) {
    prefs.SetGdprAccepted(true);
    auto& startup = Launch();
    auto* loading = dynamic_cast<App::LoadingScreenVc*>(startup.loadingScreen());
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->IsShown());
    loading->Show();
    for (int i = 0; i < 10; ++i) scene->Frame(0.025f);  // 0.25 s: two steps
    EXPECT_TRUE(loading->IsShown());
    EXPECT_FLOAT_EQ(loading->IconRotation(), -90.0f);
    loading->Show();  // a new showing starts the turn again
    EXPECT_FLOAT_EQ(loading->IconRotation(), 0.0f);
    loading->Close();
    for (int i = 0; i < 10; ++i) scene->Frame(0.025f);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_FLOAT_EQ(loading->IconRotation(), 0.0f) << "the spinner stops with the screen";
}

TEST_F(ApplicationStartup, SplashInItsAdvertLookCompletesAfterTheFadeAndOneSecond) {
    prefs.SetGdprAccepted(true);
    auto& startup = Launch();
    Advance(3.0f);
    auto* splash = startup.splash();
    ASSERT_FALSE(splash->IsShown());
    bool shown = false;
    splash->Show(true, true, [&] { shown = true; });
    Advance(1.3f);
    EXPECT_TRUE(splash->IsShown());
    EXPECT_FALSE(shown) << "0.4 s fade and 1 s more";
    Advance(0.2f);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(splash->Alpha(), 1.0f);
    bool hidden = false;
    splash->Hide(true, [&] { hidden = true; });
    Advance(0.5f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(splash->IsShown());
}

// What a game killed between an upgrade step's commit and its version's write left (an
// earlier game kept the version in the preferences alone): the database a step ahead of
// the stored version. Every later start failed on a column already there; now the menu
// opens and the unfinished game continues.
TEST_F(ApplicationStartup, AStartAfterAKillBetweenAStepsCommitAndItsVersionReachesTheMenu) {
    const auto db = folder / Data::DbProviders::UserDbProvider::FileName;
    const QuendaTests::UserDatabaseFile file(db);
    file.CreateVersion1();
    file.Exec(std::string("INSERT INTO progress (config, time, clicks, hints, hints_used, data) VALUES ('") +
              R"({"id":1,"difficulty":1,"width":1,"height":3,"fieldData":[4,4,4]})" + "', 5.0, 2, 3, 0, x'000000')");
    storage.SetValue(std::string("com.tovera.data.user_data_version"), std::string("0"));
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);
    auto& startup = Launch();
    Advance(0.5f);
    EXPECT_EQ(TopId(), "menu");
    ASSERT_NE(startup.saveManager(), nullptr);
    EXPECT_TRUE(startup.saveManager()->UnfinishedGameExists()) << "the game is kept to continue";
    EXPECT_EQ(file.Columns("progress"),
              (std::vector<std::string>{"config", "time", "clicks", "hints", "hints_used", "data", "hintsMap", "history"}));
    EXPECT_EQ(file.Scalar("SELECT version FROM user_data_version"), "4");
    EXPECT_EQ(file.Scalar("SELECT hints FROM progress"), "3") << "step 1 did not run over its own result";
}

TEST_F(ApplicationStartup, FailedMigrationIsShownToThePlayerAndKeepsTheData) {
    std::vector<Tovera::NativeUtils::NativeMessageBox> boxes;
    Tovera::NativeUtils::DesktopNativeHooks hooks;
    hooks.showMessageBox = [&](const Tovera::NativeUtils::NativeMessageBox& box,
                               std::function<void(Tovera::NativeUtils::NativeDialogResult)> answer) {
        boxes.push_back(box);
        answer(Tovera::NativeUtils::NativeDialogResult::Positive);
    };
    native = std::make_unique<Tovera::NativeUtils::NativeUtil>(hooks);
    // A database of the first format whose unfinished game is of a difficulty the hint
    // settings do not know: the first upgrade step cannot give it its hints.
    const auto db = folder / Data::DbProviders::UserDbProvider::FileName;
    QuendaTests::UserDatabaseFile(db).CreateVersion0();
    QuendaTests::UserDatabaseFile(db).Exec("INSERT INTO progress (level_id, difficulty, data) VALUES (1, 9, x'00')");
    const auto sizeBefore = std::filesystem::file_size(db);
    EXPECT_THROW(Launch(), Data::User::Migration::MigrationFailedException);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("could not be upgraded"), std::string::npos) << boxes[0].message;
    EXPECT_FALSE(boxes[0].canceledOnTouchOutside);
    EXPECT_TRUE(std::filesystem::exists(db));
    EXPECT_EQ(std::filesystem::file_size(db), sizeBefore);
    auto* halfBuilt = ApplicationInitializer::instance();
    ASSERT_NE(halfBuilt, nullptr);
    EXPECT_EQ(halfBuilt->uiManager(), nullptr) << "nothing after the migration is built";
    EXPECT_EQ(halfBuilt->statisticsManager(), nullptr);
}

// An upgrade that SQLite refuses for what the file holds (here a first-format database
// without its games table) stopped every start; now the file is kept aside, the player
// starts afresh and is told.
TEST_F(ApplicationStartup, AnUpgradeTheDatabasesShapeRefusesSetsItAsideAndTheMenuOpens) {
    const auto db = folder / Data::DbProviders::UserDbProvider::FileName;
    QuendaTests::UserDatabaseFile(db).CreateVersion0();
    QuendaTests::UserDatabaseFile(db).Exec("DROP TABLE games_started");
    QuendaTests::UserDatabaseFile(db).Exec("INSERT INTO progress (level_id, difficulty, data) VALUES (7, 1, x'00')");
    prefs.SetGdprAccepted(true);
    prefs.SetIsNotFirstOpened(true);
    auto& startup = Launch();
    Advance(0.5f);
    EXPECT_EQ(TopId(), "startup_damaged_database");
    PressBack();
    Advance(0.5f);
    EXPECT_EQ(TopId(), "menu");
    ASSERT_NE(startup.saveManager(), nullptr);
    EXPECT_FALSE(startup.saveManager()->UnfinishedGameExists());
    std::vector<std::filesystem::path> asides;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("user_data.damaged-", 0) == 0) asides.push_back(entry.path());
    ASSERT_EQ(asides.size(), 1u);
    // Kept as it was: the first format, its game still in it.
    const QuendaTests::UserDatabaseFile aside(asides[0]);
    EXPECT_EQ(aside.Columns("progress"), (std::vector<std::string>{"level_id", "difficulty", "time", "clicks", "data"}));
    EXPECT_EQ(aside.Scalar("SELECT level_id FROM progress"), "7");
}

TEST_F(ApplicationStartup, DarkModeSettingSwitchesTheThemeAndTheStatusBar) {
    prefs.SetGdprAccepted(true);
    auto& startup = Launch();
    Advance(0.5f);
    const auto& provider = *startup.themesProvider();
    auto& statusBar = startup.native()->StatusBar();
    EXPECT_EQ(startup.themesManager()->CurrentTheme(), &provider.GetThemeById(ColorThemes::QuendaThemeKey::Light));
    EXPECT_EQ(statusBar.Style(), Tovera::NativeUtils::StatusBarStyle::DarkForeground);
    EXPECT_TRUE(statusBar.Shown());
    startup.settings()->SetDarkMode(true);
    EXPECT_EQ(startup.themesManager()->CurrentTheme(), &provider.GetThemeById(ColorThemes::QuendaThemeKey::Dark));
    EXPECT_EQ(statusBar.Style(), Tovera::NativeUtils::StatusBarStyle::LightForeground);
    startup.settings()->SetDarkMode(false);
    EXPECT_EQ(statusBar.Style(), Tovera::NativeUtils::StatusBarStyle::DarkForeground);
}

}  // namespace
