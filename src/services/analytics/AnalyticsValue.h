#pragma once

// One value of an analytics parameter or user property. The providers turn each kind
// into what their SDK takes, so the kinds an event uses are kept apart: a 32-bit and a
// 64-bit integer, a 32-bit and a 64-bit float, a bool, a string, or no value at all.

#include <cstdint>
#include <string>
#include <variant>

namespace Tovera::Analytics {

using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string>;

}  // namespace Tovera::Analytics
