#pragma once

// The provider of the second analytics SDK (events and user properties). Its desktop form
// records to "analytics.jsonl" in the data folder with the values in their own JSON types:
//
//     {"time":"...Z","sdk":"events","kind":"initialize"}
//     {"time":"...Z","sdk":"events","kind":"event","name":"game_start","params":{"level_id":12,"restarted":false}}
//     {"time":"...Z","sdk":"events","kind":"user_property_once","name":"settings_zen_mode","value":false}
//     {"time":"...Z","sdk":"events","kind":"user_property","name":"settings_dark_mode","value":{...}}
//
// The SDK's API key is a build setting handed in by whoever makes the provider; the
// desktop SDK needs none, so it may be empty. It is never written anywhere.

#include <string>

#include "services/analytics/IToveraAnalyticsProvider.h"
#include "services/analytics/JsonLinesWriter.h"

namespace Tovera::Analytics::Provider {

class EventAnalyticsProvider final : public IToveraAnalyticsProvider {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // apiKey: empty, or 32 hexadecimal digits (ArgumentException naming "apiKey" otherwise).
    explicit EventAnalyticsProvider(JsonLinesWriter writer, std::string apiKey = {});

    // Starts the SDK's client with the key; records that analytics started.
    void Initialize() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsData& data) override;
    void SetOnceUserProperty(const std::string& property, bool value) override;
    void SetUserProperty(const std::string& property, bool value) override;
    void SetUserProperty(const std::string& property, const AnalyticsData& values) override;

    bool ClientInitialized() const { return _clientInitialized; }

private:
    JsonLinesWriter _writer;
    std::string _apiKey;
    bool _clientInitialized = false;
};

}  // namespace Tovera::Analytics::Provider
