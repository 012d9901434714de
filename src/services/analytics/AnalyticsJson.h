#pragma once

// Analytics values as JSON, for the recorded lines of the desktop providers. Each kind
// keeps its JSON type (a bool stays a bool); a 32-bit float is written with its shortest
// text (7.13f as 7.13, not 7.130000114440918); no value is null.

#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsValue.h"

namespace Tovera::Analytics {

class AnalyticsJson {
public:
    AnalyticsJson() = delete;

    static nlohmann::ordered_json ToJson(const AnalyticsValue& value);
    // An object with the entries in their order.
    static nlohmann::ordered_json ToJson(const AnalyticsData& data);
    // The double with the float's shortest text (7.13f gives 7.13): what a reader of the
    // float means, rather than its binary widening.
    static double FloatToDouble(float value);
};

}  // namespace Tovera::Analytics
