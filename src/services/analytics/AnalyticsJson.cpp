#include "services/analytics/AnalyticsJson.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "engine/core/FloatChars.h"

namespace Tovera::Analytics {

double AnalyticsJson::FloatToDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    return std::strtod(Engine::ShortestScientific(value).c_str(), nullptr);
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
