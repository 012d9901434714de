/*
 * Turns a value into JSON by visiting its variant, and a parameter list by doing so entry by
 * entry, with floats going through text on the way.
 */
#include "services/analytics/AnalyticsJson.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace Tovera::Analytics {

double AnalyticsJson::FloatToDouble(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that restore the same float, so 7.13f
    // becomes "7.13", which strtod then reads as the nearest double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc{}) return static_cast<double>(value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

nlohmann::ordered_json AnalyticsJson::ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, float>) {
                // Not-a-number and infinities have no JSON form; nlohmann writes them as null.
                return FloatToDouble(v);
            } else {
                return v;
            }
        },
        value);
}

nlohmann::ordered_json AnalyticsJson::ToJson(const AnalyticsData& data) {
    // Starting from object() makes empty data {} instead of null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : data) object[name] = ToJson(value);
    return object;
}

}  // namespace Tovera::Analytics
