#include "services/ads/AdsConfig.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonNesting.h"
#include "engine/resources/Resources.h"
#include "engine/storage/CappedFile.h"
#include "engine/storage/StorageException.h"

namespace Ads {

namespace {

using Json = nlohmann::json;

// Takes the full dotted path of a member, so a nested mistake can be found in the settings. The
// final full stop is added here, so callers pass problem without one.
[[noreturn]] void Fail(const std::string& member, const std::string& problem) {
    throw Engine::FormatException("Advert settings: \"" + member + "\" " + problem + ".");
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Returns a pointer into object, valid while object lives and is unchanged. A member written as
// null still counts as present, so the readers reject it by type instead of using the fallback.
const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

double ReadNumber(const Json& object, const char* name, const std::string& path, double fallback, double min, double max) {
    const Json* value = Member(object, name);
    if (!value) return fallback;
    if (!value->is_number()) Fail(path, "must be a number");
    const double number = value->get<double>();
    if (!std::isfinite(number) || number < min || number > max)
        Fail(path, "must be a number from " + Number(min) + " to " + Number(max));
    return number;
}

float ReadSeconds(const Json& object, const char* name, float fallback) {
    return static_cast<float>(ReadNumber(object, name, name, fallback, 0.0, 3600.0));
}

bool ReadBool(const Json& object, const char* name, const std::string& path, bool fallback) {
    const Json* value = Member(object, name);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(path, "must be true or false");
    return value->get<bool>();
}

std::string ReadString(const Json& object, const char* name, const std::string& path, std::string fallback) {
    const Json* value = Member(object, name);
    if (!value) return fallback;
    if (!value->is_string()) Fail(path, "must be a string");
    return value->get<std::string>();
}

}  // namespace

AdsConfig AdsConfig::Parse(std::string_view json) {
    if (const auto problem = Engine::JsonNesting::Problem(json))
        throw Engine::FormatException("Advert settings are not valid JSON: " + *problem);
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& e) {
        throw Engine::FormatException(std::string("Advert settings are not valid JSON: ") + e.what());
    }
    if (!root.is_object()) throw Engine::FormatException("Advert settings must be a JSON object.");

    AdsConfig config;
    config.appKey = ReadString(root, "appKey", "appKey", "");
    config.fillRate = ReadNumber(root, "fillRate", "fillRate", config.fillRate, 0.0, 1.0);
    config.loadDelaySeconds = ReadSeconds(root, "loadDelaySeconds", config.loadDelaySeconds);
    config.retryDelaySeconds = ReadSeconds(root, "retryDelaySeconds", config.retryDelaySeconds);
    config.interstitialSeconds = ReadSeconds(root, "interstitialSeconds", config.interstitialSeconds);
    config.rewardedSeconds = ReadSeconds(root, "rewardedSeconds", config.rewardedSeconds);
    config.interstitialIntervalSeconds = static_cast<float>(ReadNumber(
        root, "interstitialIntervalSeconds", "interstitialIntervalSeconds", config.interstitialIntervalSeconds, 0.0, 86400.0));
    config.failLoading = ReadBool(root, "failLoading", "failLoading", false);
    config.failShowing = ReadBool(root, "failShowing", "failShowing", false);

    if (const Json* reward = Member(root, "reward")) {
        if (!reward->is_object()) Fail("reward", "must be an object");
        config.rewardAmount = ReadNumber(*reward, "amount", "reward.amount", config.rewardAmount, 0.0, 1e9);
        config.rewardCurrency = ReadString(*reward, "currency", "reward.currency", config.rewardCurrency);
    }
    if (const Json* placements = Member(root, "placements")) {
        if (!placements->is_object()) Fail("placements", "must be an object");
        for (const auto& [name, settings] : placements->items()) {
            const std::string path = "placements." + name;
            if (!settings.is_object()) Fail(path, "must be an object");
            AdsPlacementConfig placement;
            placement.enabled = ReadBool(settings, "enabled", path + ".enabled", true);
            placement.minIntervalSeconds =
                static_cast<float>(ReadNumber(settings, "minIntervalSeconds", path + ".minIntervalSeconds", 0.0, 0.0, 86400.0));
            config.placements.emplace(name, placement);
        }
    }
    if (const Json* creatives = Member(root, "creatives")) {
        if (!creatives->is_array()) Fail("creatives", "must be an array of strings");
        for (const auto& creative : *creatives) {
            if (!creative.is_string()) Fail("creatives", "must be an array of strings");
            config.creatives.push_back(creative.get<std::string>());
        }
    }
    return config;
}

AdsConfig AdsConfig::FromResource(std::string_view path) { return Parse(Engine::Resources::LoadText(path)); }

AdsConfig AdsConfig::FromFileOverResource(const std::filesystem::path& file, std::string_view path) {
    const std::string name = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw Engine::FormatException("Advert settings \"" + name + "\" is not a readable file.");
    std::string text;
    try {
        text = Engine::CappedFile::Read(file, MaxFileBytes);
    } catch (const Engine::StorageException& e) {
        throw Engine::FormatException("Advert settings \"" + name + "\" cannot be read: " + e.Reason() + ".");
    }
    if (const auto problem = Engine::JsonNesting::Problem(text))
        throw Engine::FormatException("Advert settings \"" + name + "\" are not valid JSON: " + *problem + ".");
    Json over;
    try {
        over = Json::parse(text);
    } catch (const Json::exception& e) {
        throw Engine::FormatException("Advert settings \"" + name + "\" are not valid JSON: " + e.what());
    }
    if (!over.is_object()) throw Engine::FormatException("Advert settings \"" + name + "\" must be a JSON object.");
    Json base = Json::parse(Engine::Resources::LoadText(path));
    base.merge_patch(over);
    try {
        return Parse(base.dump());
    } catch (const Engine::FormatException& e) {
        throw Engine::FormatException("Advert settings \"" + name + "\": " + e.what());
    }
}

}  // namespace Ads
