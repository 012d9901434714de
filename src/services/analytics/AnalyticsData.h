#pragma once

// The parameters of an event (or the members of a map-valued user property): names with
// values, kept in the order they were added, because the SDKs and the recorded lines
// show them in that order.
//
//     Tovera::Analytics::AnalyticsData data;
//     data.Add("level_id", 12).Add("difficulty", std::string("easy")).Add("restarted", false);
//
// A name may appear once; adding it again is an ArgumentException naming "key".

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsValue.h"

namespace Tovera::Analytics {

class AnalyticsData {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsData& Add(std::string key, AnalyticsValue value);
    // Keeps a string literal a string instead of letting it turn into a bool (an array
    // only, so a literal 0 cannot pass for a null text).
    template <std::size_t N>
    AnalyticsData& Add(std::string key, const char (&value)[N]) {
        return Add(std::move(key), AnalyticsValue{std::string(value)});
    }

    // The value added under key, or null.
    const AnalyticsValue* Find(std::string_view key) const;
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    bool operator==(const AnalyticsData&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Tovera::Analytics
