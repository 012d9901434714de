#include "services/analytics/QuendaAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "game/field/FieldModel.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "services/analytics/FakeAdsEventLog.h"
#include "services/analytics/FakeAnalyticsProvider.h"
#include "services/analytics/TempDataFolder.h"

using Analytics::QuendaAnalytics;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;
using Game::Levels::LevelData;
using QuendaTests::FakeAnalyticsProvider;

namespace {

// A 5 x 5 puzzle with a 15 s penalty per hint, played a little: 23 clicks, 100.004 s on
// the clock, 2 hints used (30 s of penalty), 1 hint left.
class GameFixture {
public:
    // The 5 x 5 level needs 25 cell values. The played state is set afterwards, on the finished
    // model, so what the constructor puts in levelData cannot overwrite it.
    GameFixture() : model(Hints(), LevelConfig(7, GameDifficulty::Hard, 5, 5, std::vector<int>(25, 1)), 3) {
        model.levelData.clickCount = 23;
        model.levelData.timePlayed = 100.004f;
        model.levelData.hintsUsed = 2;
        model.levelData.hints = 1;
    }
    static Game::Hints::HintConfig Hints() {
        Game::Hints::HintConfig config;
        // This penalty is what separates clock time from reported time: 2 hints x 15 s take 30 s
        // off the 100.004 s played.
        config.TimePenalty = 15.0f;
        return config;
    }

    // Must stay declared before model: members are built in this order and destroyed in reverse,
    // so the runtime exists for the model's whole life.
    Engine::Runtime runtime;  // the model's clock runs on it
    Game::Field::FieldModel model;
};

class QuendaAnalyticsTest : public ::testing::Test {
protected:
    // Declared first because the two providers below take it in their initialisers; moving it
    // after them would hand them a pointer that is not yet constructed.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeAnalyticsProvider> events = std::make_shared<FakeAnalyticsProvider>("events", journal);
    std::shared_ptr<FakeAnalyticsProvider> cloud = std::make_shared<FakeAnalyticsProvider>("cloud", journal);
    std::shared_ptr<QuendaTests::FakeAdsEventLog> ads = std::make_shared<QuendaTests::FakeAdsEventLog>();
    // Built after the fakes it is given. GoogleTest makes a new fixture for each test, so consent
    // given in one test does not carry over to the next.
    QuendaAnalytics analytics{events, cloud, ads};
    GameFixture game;

    // Every operation of the facade once.
    void CallEverything() {
        // An operation added to the facade belongs in this list too, or the test without consent
        // will not cover it.
        analytics.LogGameStart(7, GameDifficulty::Easy, "menu", true);
        analytics.LogGameContinue(7, GameDifficulty::Easy, false);
        analytics.LogGameQuit(game.model.levelConfig, game.model.levelData, true);
        analytics.LogGameCompleted(game.model.levelConfig, game.model.levelData);
        analytics.LogGameDrop(7, GameDifficulty::Easy, game.model.levelData);
        analytics.LogHintClick(game.model.levelConfig, game.model.levelData, true);
        analytics.LogHintReceived(game.model.levelConfig, game.model.levelData);
        analytics.LogTutorialOpen();
        analytics.LogTutorialStepFinish(1, false, 3.0f);
        analytics.LogTutorialSkip(2, 4, 5.0f);
        analytics.LogTutorialCompleted(9.0f);
        analytics.LogStatisticsOpen();
        analytics.LogStatisticsPageOpen(GameDifficulty::Medium);
        analytics.LogStatisticsResetClick(GameDifficulty::Medium);
        analytics.LogStatisticsResetConfirm(GameDifficulty::Medium);
        analytics.LogRateUsRequest(true);
        analytics.SetNotificationsEnabled(true);
        analytics.InitSettingsParams({});
        analytics.SetSettingsVibration(false);
        analytics.SetSettingsLongTapMarking(false);
        analytics.SetSettingsZenMode(true);
        analytics.SetSettingsHighlightMistakes(false);
        analytics.SetSettingsDarkMode(true, false);
    }
};

}  // namespace

TEST_F(QuendaAnalyticsTest, WithoutConsentNothingReachesAnySdkNorTheAdsLog) {
    // The facade has not been initialised here, so calls must be dropped silently: no error, no
    // provider line and no ads event.
    EXPECT_NO_THROW(CallEverything());
    EXPECT_FALSE(analytics.Initialized());
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(ads->events.empty());
}

TEST_F(QuendaAnalyticsTest, InitializeStartsBothSdksOnceInRoutingOrder) {
    analytics.Initialize();
    // The repeated call must do nothing; otherwise the journal would hold four lines instead of
    // two.
    analytics.Initialize();
    EXPECT_TRUE(analytics.Initialized());
    EXPECT_EQ(*journal, (std::vector<std::string>{"events: initialize", "cloud: initialize"}));
}

TEST_F(QuendaAnalyticsTest, EachEventCarriesItsParametersInOrderAndReachesItsSdks) {
    // Play time 100.004 s less 2 x 15 s of penalty = 70.004 s, reported as 70.0.
    const std::string play = "level_id:7,difficulty:\"hard\",clicks:23,time:70f,hints:1,hints_used:2";
    struct Case {
        const char* what;
        std::function<void(QuendaAnalytics&, Game::Field::FieldModel&)> call;
        std::string event;  // name and parameters as the providers heard them
        bool alsoMainSdk;
    };
    const Case cases[] = {
        {"start", [](auto& a, auto&) { a.LogGameStart(12, GameDifficulty::Easy, "win_screen", true); },
         "game_start {level_id:12,difficulty:\"easy\",from:\"win_screen\",restarted:true}", true},
        {"start not restarted", [](auto& a, auto&) { a.LogGameStart(3, GameDifficulty::Expert, "menu"); },
         "game_start {level_id:3,difficulty:\"expert\",from:\"menu\",restarted:false}", true},
        {"continue", [](auto& a, auto&) { a.LogGameContinue(12, GameDifficulty::Medium, true); },
         "game_continue {level_id:12,difficulty:\"medium\",altTab:true}", true},
        {"quit", [](auto& a, auto& m) { a.LogGameQuit(m.levelConfig, m.levelData, false); },
         "game_quit {" + play + ",altTab:false}", true},
        {"completed", [](auto& a, auto& m) { a.LogGameCompleted(m.levelConfig, m.levelData); }, "game_completed {" + play + "}",
         true},
        {"drop", [](auto& a, auto& m) { a.LogGameDrop(40, GameDifficulty::Easy, m.levelData); },
         "game_drop {level_id:40,difficulty:\"easy\",clicks:23,time:70f,hints:1,hints_used:2}", true},
        {"hint click", [](auto& a, auto& m) { a.LogHintClick(m.levelConfig, m.levelData, false); },
         "game_hint_click {" + play + ",hint_exists:false}", false},
        {"hint received", [](auto& a, auto& m) { a.LogHintReceived(m.levelConfig, m.levelData); },
         "game_hint_received {level_id:7,difficulty:\"hard\",clicks:23,time:70f,hints_used:2}", false},
        {"tutorial open", [](auto& a, auto&) { a.LogTutorialOpen(); }, "tutorial_open", true},
        {"tutorial step", [](auto& a, auto&) { a.LogTutorialStepFinish(3, true, 12.345f); },
         "tutorial_step_finish {step:3,skipped:true,time:12.35f}", true},
        {"tutorial skip", [](auto& a, auto&) { a.LogTutorialSkip(4, 6, 61.0f); },
         "tutorial_skip {step:4,step_reached:6,time:61f}", true},
        {"tutorial completed", [](auto& a, auto&) { a.LogTutorialCompleted(7.125f); }, "tutorial_completed {time:7.13f}", true},
        {"statistics open", [](auto& a, auto&) { a.LogStatisticsOpen(); }, "statistics_open", false},
        {"statistics page", [](auto& a, auto&) { a.LogStatisticsPageOpen(GameDifficulty::Hard); },
         "statistics_page_open {difficulty:\"hard\"}", false},
        {"reset click", [](auto& a, auto&) { a.LogStatisticsResetClick(GameDifficulty::None); },
         "statistics_reset_click {difficulty:\"none\"}", false},
        {"reset confirm", [](auto& a, auto&) { a.LogStatisticsResetConfirm(GameDifficulty::Expert); },
         "statistics_reset_confirm {difficulty:\"expert\"}", false},
        {"rate us", [](auto& a, auto&) { a.LogRateUsRequest(false); }, "rate_us_request {result:false}", false},
    };
    analytics.Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal->clear();
        c.call(analytics, game.model);
        std::vector<std::string> expected{"events: event " + c.event};
        if (c.alsoMainSdk) expected.push_back("cloud: event " + c.event);
        EXPECT_EQ(*journal, expected);
    }
}

TEST_F(QuendaAnalyticsTest, TimesAreThirtyTwoBitFloatsRoundedToHundredthsWithHalvesAwayFromZero) {
    analytics.Initialize();
    analytics.LogTutorialCompleted(7.125f);
    const auto* time = events->lastData.Find("time");
    ASSERT_NE(time, nullptr);
    ASSERT_TRUE(std::holds_alternative<float>(*time));
    EXPECT_EQ(std::get<float>(*time), 7.13f);

    const struct {
        float in, out;
    } cases[] = {{7.125f, 7.13f},          {7.124f, 7.12f},  {0.0f, 0.0f},
                 {0.375f, 0.38f},          {2.675f, 2.67f},  {59.995f, 59.99f},  // these two floats lie just below the half
                 {123456.78f, 123456.78f}, {-1.125f, -1.13f}};
    for (const auto& c : cases) EXPECT_EQ(QuendaAnalytics::RoundTime(c.in), c.out) << c.in;
}

TEST_F(QuendaAnalyticsTest, DifficultiesAreNamedInSnakeCase) {
    // None has a name as well, because an event can carry it, as the reset click row above does.
    EXPECT_EQ(QuendaAnalytics::DifficultyName(GameDifficulty::None), "none");
    EXPECT_EQ(QuendaAnalytics::DifficultyName(GameDifficulty::Easy), "easy");
    EXPECT_EQ(QuendaAnalytics::DifficultyName(GameDifficulty::Medium), "medium");
    EXPECT_EQ(QuendaAnalytics::DifficultyName(GameDifficulty::Hard), "hard");
    EXPECT_EQ(QuendaAnalytics::DifficultyName(GameDifficulty::Expert), "expert");
}

TEST_F(QuendaAnalyticsTest, ACompletedGameIsCopiedToTheAdsLogWithTheSameParameters) {
    analytics.LogGameCompleted(game.model.levelConfig, game.model.levelData);
    EXPECT_TRUE(ads->events.empty()) << "no copy before consent";

    analytics.Initialize();
    analytics.LogGameCompleted(game.model.levelConfig, game.model.levelData);
    // This is a copy, taken now because the next logged event with parameters overwrites lastData.
    const auto heardByTheSdk = events->lastData;
    analytics.LogGameQuit(game.model.levelConfig, game.model.levelData, false);
    // Asserted rather than expected, since events[0] is read next and must exist.
    ASSERT_EQ(ads->events.size(), 1u) << "only the completed game is copied";
    EXPECT_EQ(ads->events[0].first, "game_completed");
    EXPECT_EQ(ads->events[0].second, heardByTheSdk);
    EXPECT_EQ(FakeAnalyticsProvider::Describe(ads->events[0].second),
              "{level_id:7,difficulty:\"hard\",clicks:23,time:70f,hints:1,hints_used:2}");

    // A null ads log is allowed and just ends the copying; the SDK providers are still called, and
    // the count stays at 1.
    analytics.SetAdsEventLog(nullptr);
    EXPECT_NO_THROW(analytics.LogGameCompleted(game.model.levelConfig, game.model.levelData));
    EXPECT_EQ(ads->events.size(), 1u);
}

TEST_F(QuendaAnalyticsTest, UserPropertiesReachOnlyTheEventsSdk) {
    analytics.Initialize();
    journal->clear();
    analytics.SetNotificationsEnabled(false);
    // The initial settings go out as set_once and the single setters below as set, so values sent
    // at start are kept apart from later changes by the player. Dark mode is not among these four;
    // it is sent by its own setter as one property holding two values.
    analytics.InitSettingsParams({.vibration = false, .longTapMarking = true, .zenMode = true, .highlightMistakes = false});
    analytics.SetSettingsVibration(true);
    analytics.SetSettingsLongTapMarking(false);
    analytics.SetSettingsZenMode(false);
    analytics.SetSettingsHighlightMistakes(true);
    analytics.SetSettingsDarkMode(true, false);
    // The journal is shared, so the lack of any "cloud:" line here shows that user properties do
    // not reach that provider.
    EXPECT_EQ(*journal, (std::vector<std::string>{
                            "events: set notifications_enabled false",
                            "events: set_once settings_vibration false",
                            "events: set_once settings_long_tap_marking true",
                            "events: set_once settings_zen_mode true",
                            "events: set_once settings_highlight_mistakes false",
                            "events: set settings_vibration true",
                            "events: set settings_long_tap_marking false",
                            "events: set settings_zen_mode false",
                            "events: set settings_highlight_mistakes true",
                            "events: set settings_dark_mode {is_sync_dark_mode:true,enabled:false}",
                        }));
}

// Uses TEST with a suite name of its own, because GoogleTest does not let TEST and TEST_F share
// one suite.
TEST(QuendaAnalytics, RefusesMissingSdkProviders) {
    auto fake = std::make_shared<FakeAnalyticsProvider>();
    try {
        // One argument is valid each time, so the parameter name in the error must point at the
        // null one. The ads log is left out here, which the constructor allows.
        QuendaAnalytics analytics(nullptr, fake);
        // Reached only if the constructor did not throw; FAIL also ends the test at once.
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "eventsSdk");
    }
    try {
        QuendaAnalytics analytics(fake, nullptr);
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "cloudSdk");
    }
}

TEST(QuendaAnalytics, DesktopFacadeRecordsBothSdksInTheDataFolderOnlyAfterConsent) {
    QuendaTests::TempDataFolder folder;
    auto analytics = QuendaAnalytics::CreateDesktop(folder.Path());
    analytics->LogGameStart(12, GameDifficulty::Easy, "menu");
    analytics->SetSettingsZenMode(true);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "analytics.jsonl")) << "nothing may be written before consent";

    analytics->Initialize();
    analytics->LogGameStart(12, GameDifficulty::Easy, "menu");
    analytics->LogTutorialCompleted(7.125f);
    analytics->LogStatisticsOpen();
    analytics->SetSettingsDarkMode(false, true);
    EXPECT_EQ(
        folder.Records("analytics.jsonl"),
        (std::vector<std::string>{
            R"({"sdk":"events","kind":"initialize"})",
            R"({"sdk":"events","kind":"event","name":"game_start","params":{"level_id":12,"difficulty":"easy","from":"menu","restarted":false}})",
            R"({"sdk":"cloud","kind":"event","name":"game_start","params":{"level_id":12,"difficulty":"easy","from":"menu","restarted":"false"}})",
            R"({"sdk":"events","kind":"event","name":"tutorial_completed","params":{"time":7.13}})",
            R"({"sdk":"cloud","kind":"event","name":"tutorial_completed","params":{"time":7.13}})",
            R"({"sdk":"events","kind":"event","name":"statistics_open"})",
            R"({"sdk":"events","kind":"user_property","name":"settings_dark_mode","value":{"is_sync_dark_mode":false,"enabled":true}})",
        }));
}
