#pragma once

// The provider of the main analytics SDK (the one with crash reporting). Its desktop form
// records to "analytics.jsonl" in the data folder, as the SDK would receive the calls:
// parameters are typed the SDK's way (text, floating-point or 64-bit integer), so a bool
// arrives as the text "true" or "false" and a missing value as "null"; a bool user
// property arrives as "True" or "False". Lines look like
//
//     {"time":"...Z","sdk":"cloud","kind":"event","name":"game_start","params":{"level_id":12,...}}
//     {"time":"...Z","sdk":"cloud","kind":"user_property","name":"...","value":"True"}
//
// The SDK takes no set-once or map-valued user property: those are NotSupportedException
// (the game's routing never sends them here). Initialize does nothing: start-up starts
// the SDK itself.

#include <cstdint>
#include <string>
#include <variant>

#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/IToveraAnalyticsProvider.h"
#include "services/analytics/JsonLinesWriter.h"

namespace Tovera::Analytics::Provider {

class CloudAnalyticsProvider final : public IToveraAnalyticsProvider {
public:
    // One parameter as the SDK takes it.
    using Parameter = std::variant<std::string, double, std::int64_t>;

    static constexpr const char* FileName = "analytics.jsonl";

    explicit CloudAnalyticsProvider(JsonLinesWriter writer);

    void Initialize() override {}
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsData& data) override;
    void SetOnceUserProperty(const std::string& property, bool value) override;
    void SetUserProperty(const std::string& property, bool value) override;
    void SetUserProperty(const std::string& property, const AnalyticsData& values) override;

    // Text stays text; floats become floating-point; signed and unsigned integers up to
    // 64 bits, but not unsigned 64-bit, become 64-bit integers; no value becomes "null";
    // anything else (bools, unsigned 64-bit) becomes its compact JSON text.
    static Parameter ToParameter(const AnalyticsValue& value);

private:
    JsonLinesWriter _writer;
};

}  // namespace Tovera::Analytics::Provider
