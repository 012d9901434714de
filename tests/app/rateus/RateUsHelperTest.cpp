// The rate-us rule at its boundaries (connection, the cooling-off periods after a
// decline and an accept, the days since the first start, the win streak) and the flow:
// the native dialog with the rate_us texts, the stored answer, the "rate_us_request"
// event, the review flow behind the loading screen, and a failed review storing nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RateUsHelper.h"
#include "data/TempPreferences.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/prefs/RateUsData.h"
#include "engine/system/AppInfo.h"
#include "localization/LocalizationManager.h"
#include "services/ads/ILoadingScreen.h"
#include "services/analytics/FakeQuendaAnalytics.h"
#include "services/native/FakeApplicationUtils.h"
#include "services/native/IRateUsProvider.h"
#include "statistics/IStatisticsManager.h"

namespace {

using App::RateUsHelper;
using Data::DateTime;
using Data::DateTimeKind;
using Tovera::NativeUtils::NativeDialogResult;

// Statistics whose win streak the test sets directly. The default of 3 is the lowest streak the
// table below accepts, so tests about other conditions need not touch it.
class StreakStatistics final : public Statistics::IStatisticsManager {
public:
    Statistics::StatisticsData GetStatistics(Game::Levels::GameDifficulty) override { return {}; }
    int GetWinStreak() override { return streak; }
    int GetWinsTotal() override { return streak; }
    void AddCompletedLevel(const Game::Levels::LevelConfig&, const Game::Levels::LevelData&) override {}
    void AddStartedLevel(int, Game::Levels::GameDifficulty) override {}
    void Clear(Game::Levels::GameDifficulty) override {}
    int streak = 3;
};

// Keeps the completion callback instead of running it, so a test can look at the state while the
// review is still open and then end it with success or with an error.
class FakeReview final : public Tovera::RateUs::IRateUsProvider {
public:
    void PrepareDialog() override { ++prepared; }
    void RequestDialog(Completion onComplete) override { pending = std::move(onComplete); }
    int prepared = 0;
    Completion pending;
};

// Records calls in order, which lets a test tell a screen that is still open ("show") from one
// that was shown and then closed ("show", "close").
class FakeLoading final : public Ads::ILoadingScreen {
public:
    void Show() override { log.push_back("show"); }
    void Close() override { log.push_back("close"); }
    std::vector<std::string> log;
};

// Services::now returns this fixed moment, so the day boundaries are exact and don't depend on
// when the tests run.
const DateTime Now = DateTime::FromParts(2026, 6, 15, 12, 0, 0, DateTimeKind::Utc);

DateTime DaysBefore(double days) {
    return Now - DateTime::Ticks(static_cast<std::int64_t>(days * static_cast<double>(DateTime::TicksPerDay)));
}

class RateUsHelperTest : public ::testing::Test {
protected:
    RateUsHelperTest() : _localization(Localization::LocalizationSettings::FromResource(), std::string("en")) {
        Engine::AppInfo::SetInternetReachable(true);
        _services.application = _app.get();
        _services.statistics = &_statistics;
        _services.review = &_review;
        _services.localization = &_localization;
        _services.analytics = &_analytics;
        _services.loadingScreen = &_loading;
        _services.prefs = &_prefs.Prefs();
        _services.now = [] { return Now; };
        _prefs.Prefs().SetFirstOpenedDate(DaysBefore(30));
    }
    ~RateUsHelperTest() override { Engine::AppInfo::SetInternetReachable(true); }

    // The dialog requested last. At least one must have been requested, since back() on an empty
    // list is undefined.
    QuendaTests::FakeNativeDialog& Dialog() { return *_app->dialogs.back(); }

    QuendaTests::TempPreferences _prefs;
    Localization::LocalizationManager _localization;
    StreakStatistics _statistics;
    QuendaTests::FakeQuendaAnalytics _analytics;
    FakeLoading _loading;
    std::unique_ptr<QuendaTests::FakeApplicationUtils> _app = std::make_unique<QuendaTests::FakeApplicationUtils>();
    FakeReview _review;
    RateUsHelper::Services _services;
};

TEST_F(RateUsHelperTest, AsksOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        bool online;
        std::optional<double> firstOpenedDaysAgo;
        std::optional<Data::RateUsData> answer;
        int streak;
        bool canShow;
    };
    const Case cases[] = {
        {"all conditions met", true, 30, std::nullopt, 3, true},
        {"no connection", false, 30, std::nullopt, 3, false},
        {"first opened 2 days ago", true, 2, std::nullopt, 5, false},
        {"first opened just under 3 days ago", true, 2.9999, std::nullopt, 5, false},
        {"first opened exactly 3 days ago", true, 3, std::nullopt, 5, true},
        {"no first-opened date", true, std::nullopt, std::nullopt, 5, false},
        {"win streak of 2", true, 30, std::nullopt, 2, false},
        {"declined 6 days ago", true, 30, Data::RateUsData(DaysBefore(6), false), 3, false},
        {"declined exactly 7 days ago", true, 30, Data::RateUsData(DaysBefore(7), false), 3, true},
        {"declined 8 days ago", true, 30, Data::RateUsData(DaysBefore(8), false), 3, true},
        {"accepted 119 days ago", true, 30, Data::RateUsData(DaysBefore(119), true), 3, false},
        {"accepted 120 days ago", true, 30, Data::RateUsData(DaysBefore(120), true), 3, true},
        {"an answer dated in the future", true, 30,
         Data::RateUsData(DateTime::FromParts(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc), false), 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::AppInfo::SetInternetReachable(c.online);
        _prefs.Prefs().SetFirstOpenedDate(c.firstOpenedDaysAgo ? std::optional(DaysBefore(*c.firstOpenedDaysAgo)) : std::nullopt);
        _prefs.Prefs().SetRateUsData(c.answer);
        _statistics.streak = c.streak;
        EXPECT_EQ(RateUsHelper::CanShow(_services), c.canShow);
    }
}

TEST_F(RateUsHelperTest, DeclineOrDismissalIsStoredAndLogged) {
    for (auto result : {NativeDialogResult::Negative, NativeDialogResult::Cancelled}) {
        SCOPED_TRACE(static_cast<int>(result));
        _prefs.Prefs().SetRateUsData(std::nullopt);
        _analytics.calls.clear();
        int finished = 0;
        RateUsHelper::RequestShow(_services, [&] { ++finished; });
        auto& dialog = Dialog();
        EXPECT_TRUE(dialog.shown);
        EXPECT_EQ(dialog.message, _localization.GetText("rate_us.message"));
        EXPECT_EQ(dialog.positive, _localization.GetText("rate_us.button_yes"));
        EXPECT_EQ(dialog.negative, _localization.GetText("rate_us.button_no"));
        EXPECT_FALSE(dialog.cancelOnTouchOutside);
        EXPECT_EQ(finished, 0);
        dialog.Answer(result);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(_prefs.Prefs().GetRateUsData(), Data::RateUsData(Now, false));
        EXPECT_EQ(_analytics.calls, std::vector<std::string>{"LogRateUsRequest false"});
        EXPECT_EQ(_review.pending, nullptr);
        EXPECT_TRUE(_loading.log.empty());
    }
}

TEST_F(RateUsHelperTest, YesRunsTheReviewBehindTheLoadingScreenAndStoresOnlyASuccess) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "review failed" : "review completed");
        _prefs.Prefs().SetRateUsData(std::nullopt);
        _loading.log.clear();
        int finished = 0;
        RateUsHelper::RequestShow(_services, [&] { ++finished; });
        Dialog().Answer(NativeDialogResult::Positive);
        EXPECT_EQ(_loading.log, std::vector<std::string>{"show"});
        ASSERT_TRUE(_review.pending);
        EXPECT_EQ(finished, 0);
        _review.pending(fails ? std::make_exception_ptr(std::runtime_error("no browser")) : nullptr);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(_loading.log, (std::vector<std::string>{"show", "close"}));
        if (fails) EXPECT_EQ(_prefs.Prefs().GetRateUsData(), std::nullopt);
        else EXPECT_EQ(_prefs.Prefs().GetRateUsData(), Data::RateUsData(Now, true));
    }
    EXPECT_GE(_review.prepared, 2);
}

TEST_F(RateUsHelperTest, WithoutAConnectionNothingIsAskedOrStored) {
    Engine::AppInfo::SetInternetReachable(false);
    int finished = 0;
    RateUsHelper::RequestShow(_services, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(_app->dialogs.empty());
    EXPECT_EQ(_prefs.Prefs().GetRateUsData(), std::nullopt);
}

// The first start and the last answer are kept in the preferences, and the question is
// the application bridge's dialog: without either nothing is asked.
TEST_F(RateUsHelperTest, WithoutPreferencesOrTheApplicationBridgeNothingIsAsked) {
    for (bool prefs : {false, true}) {
        SCOPED_TRACE(prefs ? "no application bridge" : "no preferences");
        RateUsHelper::Services services = _services;
        if (prefs) {
            services.application = nullptr;
        } else {
            services.prefs = nullptr;
            EXPECT_FALSE(RateUsHelper::CanShow(services));
        }
        int finished = 0;
        RateUsHelper::RequestShow(services, [&] { ++finished; });
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(_app->dialogs.empty());
    }
}

}  // namespace
