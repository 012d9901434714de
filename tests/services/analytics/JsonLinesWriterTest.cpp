#include "services/analytics/JsonLinesWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/support/LogRecorder.h"
#include "services/analytics/TempDataFolder.h"

using Tovera::Analytics::JsonLinesWriter;
using namespace std::chrono;

namespace {

// Builds a UTC time point from calendar parts; sys_days counts days since 1970-01-01, so no local
// time zone enters.
system_clock::time_point At(int y, unsigned m, unsigned d, int hh, int mm, int ss, int ms) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss) + milliseconds(ms);
}

}  // namespace

TEST(JsonLinesWriter, FormatsUtcTimesWithMilliseconds) {
    EXPECT_EQ(JsonLinesWriter::FormatUtc(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(JsonLinesWriter::FormatUtc(At(2026, 12, 23, 7, 3, 8, 123)), "2026-12-23T07:03:08.123Z");
    // Fractions below a millisecond are cut, not rounded: 59.999999 s stays 59.999 and does not
    // carry into 1 March.
    EXPECT_EQ(JsonLinesWriter::FormatUtc(At(2024, 2, 29, 23, 59, 59, 999) + microseconds(999)), "2024-02-29T23:59:59.999Z");
}

TEST(JsonLinesWriter, AppendsOneCompactLinePerRecordTimeFirstMembersInOrder) {
    QuendaTests::TempDataFolder folder;
    {
        std::ofstream earlier(folder.Path() / "log.jsonl");
        earlier << R"({"earlier":true})"
                << "\n";
    }
    auto now = At(2026, 12, 23, 7, 3, 8, 5);
    JsonLinesWriter writer(folder.Path(), "log.jsonl", [&] { return now; });
    EXPECT_TRUE(writer.Append({{"z", 1}, {"a", "two"}, {"nested", {{"b", false}, {"a", nullptr}}}}));
    now += seconds(1);
    EXPECT_TRUE(writer.Append(nlohmann::ordered_json::object()));
    EXPECT_EQ(folder.RawLines("log.jsonl"),
              (std::vector<std::string>{
                  R"({"earlier":true})",
                  R"({"time":"2026-12-23T07:03:08.005Z","z":1,"a":"two","nested":{"b":false,"a":null}})",
                  R"({"time":"2026-12-23T07:03:09.005Z"})",
              }));
}

TEST(JsonLinesWriter, CreatesTheFileOnlyWithTheFirstRecord) {
    QuendaTests::TempDataFolder folder;
    JsonLinesWriter writer(folder.Path(), "late.jsonl");
    EXPECT_EQ(writer.FilePath(), folder.Path() / "late.jsonl");
    EXPECT_FALSE(std::filesystem::exists(writer.FilePath()));
    writer.Append({{"a", 1}});
    EXPECT_EQ(folder.Lines("late.jsonl").size(), 1u);
}

TEST(JsonLinesWriter, TakesOnlyAPlainFileNameAndAnObjectRecord) {
    QuendaTests::TempDataFolder folder;
    // Anything that could lead out of the data folder or into a subfolder is refused by the
    // constructor, as is an empty name.
    for (const char* bad : {"", "sub/log.jsonl", "/tmp/log.jsonl", "..", ".", "../log.jsonl"}) {
        try {
            JsonLinesWriter writer(folder.Path(), bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "fileName") << bad;
        }
    }
    JsonLinesWriter writer(folder.Path(), "log.jsonl");
    EXPECT_THROW(writer.Append(nlohmann::ordered_json::array({1, 2})), Engine::ArgumentException);
    EXPECT_THROW(writer.Append(nlohmann::ordered_json("text")), Engine::ArgumentException);
    // A refused record must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(writer.FilePath()));
}

TEST(JsonLinesWriter, AFileThatCannotBeWrittenIsLoggedAndDroppedNotThrown) {
    QuendaTests::TempDataFolder folder;
    Tests::LogRecorder log;
    // The data folder's path names a regular file: nothing can be made in it.
    const auto notAFolder = folder.Path() / "plain";
    // The temporary stream is closed at the end of this statement, leaving a regular file where
    // the writer expects a folder.
    std::ofstream(notAFolder) << "x";
    JsonLinesWriter writer(notAFolder, "log.jsonl");
    // Starts as true, so the check below passes only if Append itself returned false.
    bool written = true;
    EXPECT_NO_THROW(written = writer.Append({{"a", 1}}));
    EXPECT_FALSE(written);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("log.jsonl"));
}

// Whoever can write the data folder must not redirect the records into another file, nor
// hold the game with a FIFO: either is logged and the record dropped.
TEST(JsonLinesWriter, ALinkOrAFifoAtItsNameIsNeitherWrittenThroughNorWaitedOn) {
    QuendaTests::TempDataFolder folder;
    const auto file = folder.Path() / "log.jsonl";
    const auto victim = folder.Path() / "other-file";
    std::ofstream(victim) << "kept";
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link");
        std::filesystem::remove(file);
        if (fifo) ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else std::filesystem::create_symlink(victim, file);
        Tests::LogRecorder log;
        JsonLinesWriter writer(folder.Path(), "log.jsonl");
        EXPECT_FALSE(writer.Append({{"a", 1}}));
        EXPECT_TRUE(log.Contains(fifo ? "it is not a regular file" : "it is a symbolic link"));
    }
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

TEST(JsonLinesWriter, TextThatIsNotUtf8StillGivesAValidLine) {
    QuendaTests::TempDataFolder folder;
    JsonLinesWriter writer(folder.Path(), "log.jsonl");
    // The bytes ff and fe never occur in UTF-8, and nlohmann's dump throws on such text by
    // default, so the writer has to handle it. The check covers just the text before them, leaving
    // open what replaces them. The space after \xfe also ends the escape; a b directly after it
    // would be read as another hex digit.
    EXPECT_TRUE(writer.Append({{"value", std::string("bad \xff\xfe byte")}, {"after", 1}}));
    const auto lines = folder.Lines("log.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["after"], 1);
    EXPECT_EQ(lines[0]["value"].get<std::string>().substr(0, 4), "bad ");
}

TEST(JsonLinesWriter, AFileAboutToPassItsLimitMovesAsideForAFreshOne) {
    QuendaTests::TempDataFolder folder;
    // Each record here is 42 bytes with its newline; three fit in 130 bytes.
    JsonLinesWriter writer(
        folder.Path(), "log.jsonl", [] { return system_clock::time_point{}; }, 130);
    for (int i = 0; i < 5; ++i) writer.Append({{"n", i}});
    std::vector<int> older, current;
    for (const auto& line : folder.Lines("log.jsonl.1")) older.push_back(line["n"]);
    for (const auto& line : folder.Lines("log.jsonl")) current.push_back(line["n"]);
    EXPECT_EQ(older, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(current, (std::vector<int>{3, 4}));

    for (int i = 5; i < 8; ++i) writer.Append({{"n", i}});
    older.clear();
    for (const auto& line : folder.Lines("log.jsonl.1")) older.push_back(line["n"]);
    EXPECT_EQ(older, (std::vector<int>{3, 4, 5})) << "one older file only, the newest of them";
}

TEST(JsonLinesWriter, ARecordLargerThanTheLimitIsStillWritten) {
    QuendaTests::TempDataFolder folder;
    JsonLinesWriter writer(folder.Path(), "log.jsonl", nullptr, 10);
    EXPECT_TRUE(writer.Append({{"long", std::string(100, 'x')}}));
    EXPECT_EQ(folder.Lines("log.jsonl").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "log.jsonl.1")) << "an empty file is never moved aside";
}
