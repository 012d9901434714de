#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/storage/TempFolder.h"
#include "services/ads/AdsConfig.h"

using Ads::AdsConfig;

TEST(AdsConfig, ThePackagedSettingsReadAndHoldAWellFormedKey) {
    const AdsConfig config = AdsConfig::FromResource();
    EXPECT_EQ(config.appKey.size(), 48u);
    EXPECT_TRUE(std::all_of(config.appKey.begin(), config.appKey.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }));
    EXPECT_GT(config.fillRate, 0.0);
    EXPECT_FALSE(config.failLoading);
    EXPECT_FALSE(config.failShowing);
    for (const char* placement :
         {"game_start", "game_restart", "game_continue", "game_unpause", "game_win", "get_hint", "clear_statistics"}) {
        auto it = config.placements.find(placement);
        ASSERT_NE(it, config.placements.end()) << placement;
        EXPECT_TRUE(it->second.enabled) << placement;
    }
    EXPECT_FALSE(config.creatives.empty());
    EXPECT_EQ(config.interstitialIntervalSeconds, 180.0f) << "three minutes between any two interstitials";
}

TEST(AdsConfig, EveryMemberIsReadAndMissingOnesKeepTheirDefaults) {
    // Compared with a default-constructed config instead of literals, so changing a default does
    // not break this test.
    const AdsConfig defaults;
    const AdsConfig empty = AdsConfig::Parse("{}");
    EXPECT_EQ(empty.appKey, "");
    EXPECT_EQ(empty.fillRate, defaults.fillRate);
    EXPECT_EQ(empty.loadDelaySeconds, defaults.loadDelaySeconds);
    EXPECT_EQ(empty.rewardCurrency, defaults.rewardCurrency);
    EXPECT_TRUE(empty.placements.empty());

    // The four durations all differ, so a value read into the wrong one would show. The fractions
    // 0.25 and 5.5 are exact in binary, which lets plain equality be used below.
    const AdsConfig full = AdsConfig::Parse(R"({
        "appKey": "k", "fillRate": 0.25, "loadDelaySeconds": 2, "retryDelaySeconds": 3,
        "interstitialSeconds": 4, "rewardedSeconds": 5.5, "failLoading": true, "failShowing": true,
        "reward": {"amount": 2, "currency": "coin"},
        "placements": {"game_win": {"enabled": false}, "game_start": {"minIntervalSeconds": 30}},
        "creatives": ["a", "b"]})");
    EXPECT_EQ(full.appKey, "k");
    EXPECT_EQ(full.fillRate, 0.25);
    EXPECT_EQ(full.loadDelaySeconds, 2.0f);
    EXPECT_EQ(full.retryDelaySeconds, 3.0f);
    EXPECT_EQ(full.interstitialSeconds, 4.0f);
    EXPECT_EQ(full.rewardedSeconds, 5.5f);
    EXPECT_TRUE(full.failLoading);
    EXPECT_TRUE(full.failShowing);
    EXPECT_EQ(full.rewardAmount, 2.0);
    EXPECT_EQ(full.rewardCurrency, "coin");
    // The two placements each set one member and leave out the other: game_win keeps an interval
    // of 0, and game_start stays enabled.
    EXPECT_FALSE(full.placements.at("game_win").enabled);
    EXPECT_EQ(full.placements.at("game_win").minIntervalSeconds, 0.0f);
    EXPECT_TRUE(full.placements.at("game_start").enabled);
    EXPECT_EQ(full.placements.at("game_start").minIntervalSeconds, 30.0f);
    EXPECT_EQ(full.creatives, (std::vector<std::string>{"a", "b"}));
}

TEST(AdsConfig, BadSettingsAreAnErrorNamingTheMember) {
    struct Case {
        const char* json;
        const char* named;
    };
    const Case cases[] = {
        {R"({"fillRate": 1.5})", "\"fillRate\""},
        {R"({"fillRate": -0.1})", "\"fillRate\""},
        {R"({"fillRate": "high"})", "\"fillRate\""},
        {R"({"loadDelaySeconds": -1})", "\"loadDelaySeconds\""},
        {R"({"rewardedSeconds": null})", "\"rewardedSeconds\""},
        {R"({"interstitialIntervalSeconds": -1})", "\"interstitialIntervalSeconds\""},
        {R"({"failLoading": 1})", "\"failLoading\""},
        {R"({"appKey": 12})", "\"appKey\""},
        {R"({"reward": {"currency": 3}})", "\"reward.currency\""},
        {R"({"reward": []})", "\"reward\""},
        {R"({"placements": {"game_win": {"enabled": "no"}}})", "\"placements.game_win.enabled\""},
        {R"({"placements": {"game_win": 3}})", "\"placements.game_win\""},
        {R"({"placements": {"game_win": {"minIntervalSeconds": -5}}})", "\"placements.game_win.minIntervalSeconds\""},
        {R"({"creatives": ["a", 2]})", "\"creatives\""},
        {R"({"creatives": "a"})", "\"creatives\""},
        {R"([1, 2])", "JSON object"},
        {R"({"fillRate": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            AdsConfig::Parse(c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const Engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.json << ": " << e.what();
        }
    }
}

// The --ads file: its members over the packaged settings, and a clear error naming the
// file for one that cannot serve.
TEST(AdsConfigTest, AFileLaysItsMembersOverThePackagedSettings) {
    Tests::TempFolder temp;
    const auto file = temp / "ads.json";
    std::ofstream(file) << R"({"fillRate": 0.0, "failShowing": true})";
    const AdsConfig packaged = AdsConfig::FromResource();
    const AdsConfig config = AdsConfig::FromFileOverResource(file);
    EXPECT_EQ(config.fillRate, 0.0);
    EXPECT_TRUE(config.failShowing);
    EXPECT_EQ(config.appKey, packaged.appKey);
    EXPECT_EQ(config.creatives, packaged.creatives);

    struct Case {
        const char* what;
        std::string content;  // empty: no file at all
        const char* named;
    };
    const Case cases[] = {
        {"missing", "", "not a readable file"},
        {"not JSON", "{fill", "not valid JSON"},
        {"not an object", "[1]", "JSON object"},
        {"a bad member", R"({"fillRate": 2})", "\"fillRate\""},
        {"too large", std::string(AdsConfig::MaxFileBytes + 1, ' '), "larger than 1 MiB"},
        // Under the size cap, and deep enough that merging it by recursion overflowed the stack.
        {"nested too deep", R"({"reward": )" + std::string(200000, '[') + std::string(200000, ']') + "}", "deeper than 64"},
    };
    for (const Case& c : cases) {
        const auto path = temp / (std::string("case_") + c.what);
        if (!c.content.empty()) std::ofstream(path) << c.content;
        try {
            AdsConfig::FromFileOverResource(path);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const Engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << c.what << ": " << e.what();
        }
    }
}
