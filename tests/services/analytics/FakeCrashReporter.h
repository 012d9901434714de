#pragma once

// A recording stand-in for the crash reporter: every key change in order, and the keys
// in force.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/analytics/ICrashReporter.h"

namespace QuendaTests {

class FakeCrashReporter final : public Tovera::Analytics::ICrashReporter {
public:
    void SetCustomKey(std::string_view key, std::string_view value) override {
        changes.emplace_back(std::string(key), std::string(value));
        keys[std::string(key)] = std::string(value);
    }

    std::vector<std::pair<std::string, std::string>> changes;
    std::map<std::string, std::string> keys;
};

}  // namespace QuendaTests
