#include "services/analytics/CloudAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/analytics/TempDataFolder.h"

using Tovera::Analytics::AnalyticsData;
using Tovera::Analytics::AnalyticsValue;
using Tovera::Analytics::JsonLinesWriter;
using Tovera::Analytics::Provider::CloudAnalyticsProvider;
using Parameter = CloudAnalyticsProvider::Parameter;

// Widening 7.13f directly would give a double slightly off 7.13, so floats go through their
// shortest decimal. The largest unsigned 64-bit value does not fit a signed one and becomes text.
TEST(CloudAnalyticsProvider, TypesEachValueTheWayTheSdkTakesIt) {
    const struct {
        const char* what;
        AnalyticsValue in;
        Parameter out;
    } cases[] = {
        {"text", std::string("menu"), std::string("menu")},
        {"float as its shortest decimal", 7.13f, 7.13},
        {"double", 2.5, 2.5},
        {"32-bit integer", std::int32_t{-3}, std::int64_t{-3}},
        {"64-bit integer", std::int64_t{1} << 40, std::int64_t{1} << 40},
        {"unsigned 64-bit as JSON text", std::numeric_limits<std::uint64_t>::max(), std::string("18446744073709551615")},
        {"true as text", true, std::string("true")},
        {"false as text", false, std::string("false")},
        {"missing value", std::monostate{}, std::string("null")},
    };
    // Variants are equal only when they hold the same alternative, so this checks the type as well
    // as the value.
    for (const auto& c : cases) EXPECT_EQ(CloudAnalyticsProvider::ToParameter(c.in), c.out) << c.what;
}

TEST(CloudAnalyticsProvider, RecordsEventsAndBoolPropertiesAsTheSdkGetsThem) {
    QuendaTests::TempDataFolder folder;
    CloudAnalyticsProvider cloud(JsonLinesWriter(folder.Path(), CloudAnalyticsProvider::FileName));
    cloud.Initialize();
    cloud.LogEvent("tutorial_open");
    cloud.LogEvent("game_quit", AnalyticsData().Add("level_id", 5).Add("time", 1.1f).Add("altTab", true).Add("from", "menu"));
    cloud.SetUserProperty("notifications_enabled", true);
    cloud.SetUserProperty("notifications_enabled", false);
    EXPECT_EQ(
        folder.Records("analytics.jsonl"),
        (std::vector<std::string>{
            R"({"sdk":"cloud","kind":"event","name":"tutorial_open"})",
            R"({"sdk":"cloud","kind":"event","name":"game_quit","params":{"level_id":5,"time":1.1,"altTab":"true","from":"menu"}})",
            R"({"sdk":"cloud","kind":"user_property","name":"notifications_enabled","value":"True"})",
            R"({"sdk":"cloud","kind":"user_property","name":"notifications_enabled","value":"False"})",
        }));
}

TEST(CloudAnalyticsProvider, SetOnceAndMapPropertiesAreNotSupportedAndRecordNothing) {
    QuendaTests::TempDataFolder folder;
    CloudAnalyticsProvider cloud(JsonLinesWriter(folder.Path(), CloudAnalyticsProvider::FileName));
    EXPECT_THROW(cloud.SetOnceUserProperty("settings_zen_mode", true), Engine::NotSupportedException);
    EXPECT_THROW(cloud.SetUserProperty("settings_dark_mode", AnalyticsData().Add("enabled", true)),
                 Engine::NotSupportedException);
    EXPECT_TRUE(folder.Records("analytics.jsonl").empty());
}
