#pragma once

// The settings of the desktop house-advert source, read from the packaged "ads.json":
// the SDK application key (a build setting, never written in code), how often a load
// fills, how long loading and playing take, switches that make loading or showing fail,
// the placements' rules, the interval shared by every interstitial placement and the
// house adverts to pick from.
//
//     auto config = Ads::AdsConfig::FromResource();      // "ads.json"
//     auto custom = Ads::AdsConfig::Parse(R"({"fillRate": 0.5})");
//
// Every member is optional and falls back to the defaults below. A member of the wrong
// type or out of range is a FormatException naming it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ads {

struct AdsPlacementConfig {
    bool enabled = true;              // "enabled"
    float minIntervalSeconds = 0.0f;  // "minIntervalSeconds": real time between two shows
};

struct AdsConfig {
    std::string appKey;                // "appKey": 48 hexadecimal characters
    double fillRate = 1.0;             // "fillRate": chance in [0, 1] that a load fills
    float loadDelaySeconds = 1.0f;     // "loadDelaySeconds"
    float retryDelaySeconds = 10.0f;   // "retryDelaySeconds": after a failed automatic load
    float interstitialSeconds = 5.0f;  // "interstitialSeconds": how long one plays
    float rewardedSeconds = 15.0f;     // "rewardedSeconds"
    // "interstitialIntervalSeconds": real time between any two interstitials, whatever
    // their placements; each placement's own interval applies as well. Without it a
    // restart advert and a win advert could come seconds apart.
    float interstitialIntervalSeconds = 180.0f;
    bool failLoading = false;   // "failLoading": every load fails
    bool failShowing = false;   // "failShowing": every show fails once started
    double rewardAmount = 1.0;  // "reward": {"amount", "currency"}
    std::string rewardCurrency = "hint";
    std::map<std::string, AdsPlacementConfig, std::less<>> placements;  // "placements"
    std::vector<std::string> creatives;                                 // "creatives": ids of the house adverts

    static AdsConfig Parse(std::string_view json);
    static AdsConfig FromResource(std::string_view path = "ads.json");
    // The packaged settings with the members of a JSON file over them (the game's --ads
    // option: always fill, never fill, fail...). A file that cannot be read, is larger
    // than MaxFileBytes or is not a JSON object is a FormatException naming it.
    static AdsConfig FromFileOverResource(const std::filesystem::path& file, std::string_view path = "ads.json");

    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1024} * 1024;
};

}  // namespace Ads
