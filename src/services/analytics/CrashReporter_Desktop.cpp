/*
 * Updates the keys in memory and then appends the change to the file, so the map changes even when
 * the write fails.
 */
#include "services/analytics/CrashReporter_Desktop.h"

#include "engine/core/Exceptions.h"

namespace Tovera::Analytics {

CrashReporter_Desktop::CrashReporter_Desktop(JsonLinesWriter writer) : _writer(std::move(writer)) {}

void CrashReporter_Desktop::SetCustomKey(std::string_view key, std::string_view value) {
    if (key.empty()) throw Engine::ArgumentException("A crash-report key cannot be empty", "key");
    // Clearing an unset key leaves the map alone but still writes a line.
    if (value.empty()) {
        if (auto found = _keys.find(key); found != _keys.end()) _keys.erase(found);
    } else {
        _keys.insert_or_assign(std::string(key), std::string(value));
    }
    _writer.Append({{"key", key}, {"value", value}});
}

}  // namespace Tovera::Analytics
