/*
 * Writes calls straight to the JSON-lines file, with AnalyticsJson converting the parameter lists.
 * The constructor refuses a malformed key, so no provider exists with one. Events and properties
 * are recorded whether or not Initialize has run.
 */
#include "services/analytics/EventAnalyticsProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Exceptions.h"
#include "services/analytics/AnalyticsJson.h"

namespace Tovera::Analytics::Provider {

EventAnalyticsProvider::EventAnalyticsProvider(JsonLinesWriter writer, std::string apiKey)
    : _writer(std::move(writer)), _apiKey(std::move(apiKey)) {
    // Reads the member because the parameter has been moved from. all_of is true for an empty key,
    // so length decides there: 0 characters pass, 31 do not. isxdigit needs the unsigned char,
    // being undefined for most negative values.
    const bool hex = std::all_of(_apiKey.begin(), _apiKey.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    // The message never repeats the key: it is a secret of the build.
    if (!_apiKey.empty() && (_apiKey.size() != 32 || !hex))
        throw Engine::ArgumentException("The analytics API key must be 32 hexadecimal digits", "apiKey");
}

void EventAnalyticsProvider::Initialize() {
    _clientInitialized = true;
    _writer.Append({{"sdk", "events"}, {"kind", "initialize"}});
}

void EventAnalyticsProvider::LogEvent(const std::string& eventName) {
    _writer.Append({{"sdk", "events"}, {"kind", "event"}, {"name", eventName}});
}

void EventAnalyticsProvider::LogEvent(const std::string& eventName, const AnalyticsData& data) {
    _writer.Append({{"sdk", "events"}, {"kind", "event"}, {"name", eventName}, {"params", AnalyticsJson::ToJson(data)}});
}

// Nothing here remembers earlier calls: a second one writes a second line, and the kind alone
// marks it as set-once.
void EventAnalyticsProvider::SetOnceUserProperty(const std::string& property, bool value) {
    _writer.Append({{"sdk", "events"}, {"kind", "user_property_once"}, {"name", property}, {"value", value}});
}

void EventAnalyticsProvider::SetUserProperty(const std::string& property, bool value) {
    _writer.Append({{"sdk", "events"}, {"kind", "user_property"}, {"name", property}, {"value", value}});
}

void EventAnalyticsProvider::SetUserProperty(const std::string& property, const AnalyticsData& values) {
    _writer.Append({{"sdk", "events"}, {"kind", "user_property"}, {"name", property}, {"value", AnalyticsJson::ToJson(values)}});
}

}  // namespace Tovera::Analytics::Provider
