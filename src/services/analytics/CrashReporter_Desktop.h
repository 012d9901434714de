#pragma once

// The desktop crash reporter: keeps the current custom keys and records every change to
// "crash_keys.jsonl" in the data folder, so the keys in force at a crash are the last
// line of each key before it:
//
//     {"time":"...Z","key":"window","value":"menu"}
//
// An empty key is an ArgumentException naming "key".

#include <map>
#include <string>
#include <string_view>

#include "services/analytics/ICrashReporter.h"
#include "services/analytics/JsonLinesWriter.h"

namespace Tovera::Analytics {

class CrashReporter_Desktop final : public ICrashReporter {
public:
    static constexpr const char* FileName = "crash_keys.jsonl";

    explicit CrashReporter_Desktop(JsonLinesWriter writer);

    void SetCustomKey(std::string_view key, std::string_view value) override;

    // The keys with their current, non-empty texts.
    const std::map<std::string, std::string, std::less<>>& CustomKeys() const { return _keys; }

private:
    JsonLinesWriter _writer;
    std::map<std::string, std::string, std::less<>> _keys;
};

}  // namespace Tovera::Analytics
