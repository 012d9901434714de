// Start-up in a fresh data folder, driven frame by frame on the hand-advanced clock:
// the services come up in their order behind the splash, consent is asked when none is
// stored (and a decline is stored and keeps analytics off), the main menu opens and the
// splash stays at least 2 s.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationInitializer.h"
#include "app/SplashScreenVC.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/input/Key.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/UiTestScene.h"
#include "levels/db/UserDbProvider.h"
#include "levels/records/GameDifficulty.h"
#include "levels/save/ISaveManager.h"
#include "services/ads/RecordingAdsController.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/windows/menu/MenuWindowController.h"

namespace {

using App::ApplicationInitializer;
using Prefs = Data::QuendaPrefsManager;

class ApplicationStartup : public ::testing::Test {
protected:
    ApplicationStartup() {
        store = std::make_unique<Engine::PreferenceStore>(folder / "prefs.json");
        Tovera::Data::PrefsStorageProvider_v1::Initialize(store.get());
    }
    ~ApplicationStartup() override {
        scene.reset();
        Tovera::Data::PrefsStorageProvider_v1::Initialize(nullptr);
        store.reset();
    }

    ApplicationInitializer& Launch() {
        scene = std::make_unique<EngineTest::UiTestScene>();
        App::StartupOptions options;
        options.dataFolder = folder;
        options.ads = &ads;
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

    Tests::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    std::unique_ptr<Engine::PreferenceStore> store;
    Ads::RecordingAdsController ads;
    std::unique_ptr<EngineTest::UiTestScene> scene;
    ApplicationInitializer* app = nullptr;
};

TEST_F(ApplicationStartup, BuildsServicesInOrderAndAsksForConsentBehindTheSplash) {
    auto& startup = Launch();
    const std::vector<std::string> expected{"settings", "localization", "databases", "migration", "statistics",
                                            "analytics", "windows", "tweens", "themes", "splash"};
    EXPECT_EQ(startup.BuiltServices(), expected);
    EXPECT_EQ(ApplicationInitializer::instance(), &startup);
    for (bool present : {startup.settings() != nullptr, startup.localization() != nullptr, startup.levelProvider() != nullptr,
                         startup.statisticsManager() != nullptr, startup.saveManager() != nullptr,
                         startup.trendsManager() != nullptr, startup.analytics() != nullptr,
                         startup.themesManager() != nullptr, startup.splash() != nullptr})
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
    PressBack();  // the consent question's Cancel
    EXPECT_EQ(Prefs::GdprAccepted(), std::optional<bool>(false));
    EXPECT_EQ(startup.GetStage(), ApplicationInitializer::Stage::Running);
    EXPECT_EQ(ads.initializedWith, std::optional<bool>(false));
    EXPECT_FALSE(startup.analytics()->Initialized());
    EXPECT_FALSE(startup.sdkInitialized());
    EXPECT_NE(startup.notificationsScheduler(), nullptr) << "notifications come whatever the answer";
    EXPECT_TRUE(Prefs::FirstOpenedDate().has_value());
    Advance(0.5f);
    EXPECT_EQ(TopId(), "menu");
    // The tutorial does not exist yet: a first run stays a first run.
    EXPECT_FALSE(Prefs::IsNotFirstOpened());
}

TEST_F(ApplicationStartup, StoredConsentStartsAnalyticsAndTheSplashStaysTwoSeconds) {
    Prefs::SetGdprAccepted(true);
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
    Prefs::SetGdprAccepted(true);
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

TEST_F(ApplicationStartup, ChosenDifficultyFromTheMenuStartsAGameOfIt) {
    Prefs::SetGdprAccepted(true);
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
    Prefs::SetGdprAccepted(true);
    auto& startup = Launch();
    Advance(0.5f);
    startup.GetGameObject().Destroy();
    scene->Frame();
    EXPECT_EQ(ApplicationInitializer::instance(), nullptr);
    // A second start in the same folder finds the player's files sound and keeps them.
    scene.reset();
    auto& again = Launch();
    Advance(0.5f);
    EXPECT_FALSE(again.isFirstRun() && !Prefs::FirstOpenedDate().has_value());
    EXPECT_EQ(TopId(), "menu");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

}  // namespace
