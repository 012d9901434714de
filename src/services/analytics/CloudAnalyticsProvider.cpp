#include "services/analytics/CloudAnalyticsProvider.h"

#include <type_traits>

#include "engine/core/Exceptions.h"
#include "services/analytics/AnalyticsJson.h"

namespace Tovera::Analytics::Provider {

CloudAnalyticsProvider::CloudAnalyticsProvider(JsonLinesWriter writer) : _writer(std::move(writer)) {}

CloudAnalyticsProvider::Parameter CloudAnalyticsProvider::ToParameter(const AnalyticsValue& value) {
    return std::visit(
        [&value](const auto& v) -> Parameter {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
                return v;
            } else if constexpr (std::is_same_v<T, float>) {
                return AnalyticsJson::FloatToDouble(v);
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                return static_cast<std::int64_t>(v);
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string("null");
            } else {
                return AnalyticsJson::ToJson(value).dump();
            }
        },
        value);
}

void CloudAnalyticsProvider::LogEvent(const std::string& eventName) {
    _writer.Append({{"sdk", "cloud"}, {"kind", "event"}, {"name", eventName}});
}

void CloudAnalyticsProvider::LogEvent(const std::string& eventName, const AnalyticsData& data) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& entry : data) {
        const std::string& name = entry.first;
        // The visit hands JSON the concrete type held, so a 32-bit 12 is written as the number 12
        // but false as the quoted text "false".
        std::visit([&params, &name](const auto& p) { params[name] = p; }, ToParameter(entry.second));
    }
    _writer.Append({{"sdk", "cloud"}, {"kind", "event"}, {"name", eventName}, {"params", std::move(params)}});
}

void CloudAnalyticsProvider::SetOnceUserProperty(const std::string&, bool) {
    throw Engine::NotSupportedException("The main analytics SDK has no set-once user property");
}

void CloudAnalyticsProvider::SetUserProperty(const std::string& property, bool value) {
    _writer.Append({{"sdk", "cloud"}, {"kind", "user_property"}, {"name", property}, {"value", value ? "True" : "False"}});
}

void CloudAnalyticsProvider::SetUserProperty(const std::string&, const AnalyticsData&) {
    throw Engine::NotSupportedException("The main analytics SDK has no map-valued user property");
}

}  // namespace Tovera::Analytics::Provider
