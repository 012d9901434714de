/*
 * Entries sit in a plain vector in insertion order, so lookups and Add's duplicate check scan it
 * linearly.
 */
#include "services/analytics/AnalyticsData.h"

#include "engine/core/Exceptions.h"

namespace Tovera::Analytics {

AnalyticsData& AnalyticsData::Add(std::string key, AnalyticsValue value) {
    if (Find(key) != nullptr)
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key, "key");
    _entries.emplace_back(std::move(key), std::move(value));
    return *this;
}

// The pointer aims into the vector, so a later Add may invalidate it.
const AnalyticsValue* AnalyticsData::Find(std::string_view key) const {
    for (const auto& [name, value] : _entries)
        if (name == key) return &value;
    return nullptr;
}

}  // namespace Tovera::Analytics
