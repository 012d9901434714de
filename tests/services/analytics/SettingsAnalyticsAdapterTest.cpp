#include "data/settings/SettingsAnalyticsAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TempPreferences.h"
#include "data/settings/SettingsProvider.h"
#include "services/analytics/FakeAnalyticsProvider.h"
#include "services/analytics/FakeQuendaAnalytics.h"
#include "services/analytics/QuendaAnalytics.h"
#include "services/native/FakeApplicationUtils.h"

using Data::SettingsAnalyticsAdapter;
using Data::SettingsProvider;

TEST(SettingsAnalyticsAdapter, ForwardsTheFourReportedSettingsAndNothingForDarkMode) {
    QuendaTests::TempPreferences prefs;
    QuendaTests::FakeApplicationUtils application;
    SettingsProvider settings(prefs.Prefs(), application);
    QuendaTests::FakeQuendaAnalytics analytics;
    SettingsAnalyticsAdapter adapter(analytics);
    settings.SetAnalytics(&adapter);

    settings.SetVibration(false);
    settings.SetLongTapMarking(false);
    settings.SetZenMode(true);
    settings.SetHighlightMistakes(false);
    settings.SetDarkMode(true);
    settings.SetSyncDarkMode(false);
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"SetSettingsVibration false", "SetSettingsLongTapMarking false",
                                                         "SetSettingsZenMode true", "SetSettingsHighlightMistakes false"}));

    analytics.calls.clear();
    adapter.InitSettingsParams(settings);
    EXPECT_EQ(analytics.calls,
              (std::vector<std::string>{"InitSettingsParams vibration=false longTap=false zen=true mistakes=false"}));
}

TEST(SettingsAnalyticsAdapter, TheRealFacadeReportsSettingChangesOnlyAfterConsent) {
    QuendaTests::TempPreferences prefs;
    QuendaTests::FakeApplicationUtils application;
    SettingsProvider settings(prefs.Prefs(), application);
    auto events = std::make_shared<QuendaTests::FakeAnalyticsProvider>("events");
    auto cloud = std::make_shared<QuendaTests::FakeAnalyticsProvider>("cloud", events->journal);
    Analytics::QuendaAnalytics analytics(events, cloud);
    SettingsAnalyticsAdapter adapter(analytics);
    settings.SetAnalytics(&adapter);

    settings.SetZenMode(true);
    adapter.InitSettingsParams(settings);
    EXPECT_TRUE(events->journal->empty());

    analytics.Initialize();
    adapter.InitSettingsParams(settings);
    settings.SetZenMode(false);
    EXPECT_EQ(*events->journal, (std::vector<std::string>{
                                    "events: initialize", "cloud: initialize", "events: set_once settings_vibration true",
                                    "events: set_once settings_long_tap_marking true", "events: set_once settings_zen_mode true",
                                    "events: set_once settings_highlight_mistakes true", "events: set settings_zen_mode false"}));
}
