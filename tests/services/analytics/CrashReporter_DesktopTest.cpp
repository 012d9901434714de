/*
 * Checks that the desktop crash reporter keeps two views of its custom keys: a map of the values
 * in force and a JSON-lines file with the history of changes. Each test gives the reporter a
 * writer on its own temporary folder, sets keys, then compares the map with the records read back
 * from crash_keys.jsonl.
 */
#include "services/analytics/CrashReporter_Desktop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/analytics/TempDataFolder.h"

using Tovera::Analytics::CrashReporter_Desktop;
using Tovera::Analytics::JsonLinesWriter;

TEST(CrashReporter_Desktop, KeepsTheCurrentKeysAndRecordsEveryChange) {
    QuendaTests::TempDataFolder folder;
    CrashReporter_Desktop reporter(JsonLinesWriter(folder.Path(), CrashReporter_Desktop::FileName));
    reporter.SetCustomKey("window", "null");
    reporter.SetCustomKey("window", "menu");
    reporter.SetCustomKey("user_settings", R"({"vibro":1,"dark_mode":0})");
    reporter.SetCustomKey("level_config", "difficulty: Easy; level_id: 4; started_from: menu; continued: False");
    // An empty value acts as a removal: level_config leaves the map, yet the change is still
    // recorded, as a line whose value is "".
    reporter.SetCustomKey("level_config", "");

    using Keys = std::map<std::string, std::string, std::less<>>;
    EXPECT_EQ(reporter.CustomKeys(), (Keys{{"window", "menu"}, {"user_settings", R"({"vibro":1,"dark_mode":0})"}}));
    EXPECT_EQ(folder.Records("crash_keys.jsonl"),
              (std::vector<std::string>{
                  R"({"key":"window","value":"null"})",
                  R"({"key":"window","value":"menu"})",
                  R"({"key":"user_settings","value":"{\"vibro\":1,\"dark_mode\":0}"})",
                  R"({"key":"level_config","value":"difficulty: Easy; level_id: 4; started_from: menu; continued: False"})",
                  R"({"key":"level_config","value":""})",
              }));
}

TEST(CrashReporter_Desktop, AnEmptyKeyIsAnErrorAndRecordsNothing) {
    QuendaTests::TempDataFolder folder;
    CrashReporter_Desktop reporter(JsonLinesWriter(folder.Path(), CrashReporter_Desktop::FileName));
    // The empty key must be refused before either view is touched, so the map and the file both
    // stay empty.
    EXPECT_THROW(reporter.SetCustomKey("", "menu"), Engine::ArgumentException);
    EXPECT_TRUE(reporter.CustomKeys().empty());
    EXPECT_TRUE(folder.Records("crash_keys.jsonl").empty());
}
