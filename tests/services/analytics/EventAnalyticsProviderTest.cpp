#include "services/analytics/EventAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/analytics/TempDataFolder.h"

using Tovera::Analytics::AnalyticsData;
using Tovera::Analytics::JsonLinesWriter;
using Tovera::Analytics::Provider::EventAnalyticsProvider;

TEST(EventAnalyticsProvider, RecordsEveryCallWithValuesInTheirOwnTypes) {
    QuendaTests::TempDataFolder folder;
    EventAnalyticsProvider events(JsonLinesWriter(folder.Path(), EventAnalyticsProvider::FileName));
    events.Initialize();
    events.LogEvent("statistics_open");
    events.LogEvent("game_start", AnalyticsData().Add("level_id", 12).Add("restarted", false).Add("time", 7.13f));
    events.SetOnceUserProperty("settings_vibration", true);
    events.SetUserProperty("settings_zen_mode", false);
    events.SetUserProperty("settings_dark_mode", AnalyticsData().Add("is_sync_dark_mode", true).Add("enabled", false));
    EXPECT_TRUE(events.ClientInitialized());
    EXPECT_EQ(
        folder.Records("analytics.jsonl"),
        (std::vector<std::string>{
            R"({"sdk":"events","kind":"initialize"})",
            R"({"sdk":"events","kind":"event","name":"statistics_open"})",
            R"({"sdk":"events","kind":"event","name":"game_start","params":{"level_id":12,"restarted":false,"time":7.13}})",
            R"({"sdk":"events","kind":"user_property_once","name":"settings_vibration","value":true})",
            R"({"sdk":"events","kind":"user_property","name":"settings_zen_mode","value":false})",
            R"({"sdk":"events","kind":"user_property","name":"settings_dark_mode","value":{"is_sync_dark_mode":true,"enabled":false}})",
        }));
}

TEST(EventAnalyticsProvider, TakesNoKeyOrAThirtyTwoDigitHexKeyAndNeverRecordsIt) {
    QuendaTests::TempDataFolder folder;
    // 16 + 6 + 10 = 32 hex digits, with letters in both cases.
    const std::string key = "0123456789abcdefABCDEF0123456789";
    EventAnalyticsProvider keyed(JsonLinesWriter(folder.Path(), EventAnalyticsProvider::FileName), key);
    keyed.Initialize();
    keyed.LogEvent("tutorial_open");
    for (const auto& line : folder.RawLines("analytics.jsonl")) EXPECT_EQ(line.find(key), std::string::npos);

    // An empty key is accepted, just like leaving the argument out as the first test does.
    EXPECT_NO_THROW(EventAnalyticsProvider(JsonLinesWriter(folder.Path(), "a.jsonl"), ""));
    // Each of these breaks one rule: 31 digits, 33 digits, then 32 characters with a g or a space
    // among them.
    for (const std::string bad : {"0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                                  "0123456789abcdef0123456789abcdeg", "0123456789abcdef 123456789abcdef"}) {
        try {
            EventAnalyticsProvider provider(JsonLinesWriter(folder.Path(), "a.jsonl"), bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "apiKey");
            EXPECT_EQ(std::string(e.what()).find(bad), std::string::npos) << "the message must not repeat the key";
        }
    }
}
