#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Engine::Log;
using Engine::LogLevel;

// Records what reaches the sinks and keeps stderr quiet for the test's duration.
class LogRecorder {
public:
    LogRecorder() {
        Log::SetStderrEnabled(false);
        _handle =
            Log::AddSink([this](LogLevel level, std::string_view message) { lines.emplace_back(level, std::string(message)); });
    }
    ~LogRecorder() {
        Log::RemoveSink(_handle);
        Log::SetStderrEnabled(true);
    }
    std::vector<std::pair<LogLevel, std::string>> lines;

private:
    Log::SinkHandle _handle;
};

TEST(Log, LevelsAndPlaceholdersReachSinks) {
    LogRecorder recorder;
    Log::Error("Cannot vacuum. Exception: {0}", "disk full");
    Log::Warning("{0} of {1}", 3, 10);
    Log::Information("Braces {0} stay as written without arguments");
    ASSERT_EQ(recorder.lines.size(), 3u);
    EXPECT_EQ(recorder.lines[0], std::make_pair(LogLevel::Error, std::string("Cannot vacuum. Exception: disk full")));
    EXPECT_EQ(recorder.lines[1], std::make_pair(LogLevel::Warning, std::string("3 of 10")));
    EXPECT_EQ(recorder.lines[2],
              std::make_pair(LogLevel::Information, std::string("Braces {0} stay as written without arguments")));
}

TEST(Log, BadFormatIsWrittenRawInsteadOfThrowing) {
    LogRecorder recorder;
    EXPECT_NO_THROW(Log::Error("Broken {1} {", 5));
    ASSERT_EQ(recorder.lines.size(), 1u);
    // Only the start is compared, which leaves the logger free to add something after the raw
    // text.
    EXPECT_EQ(recorder.lines[0].second.rfind("Broken {1} {", 0), 0u) << recorder.lines[0].second;
}

TEST(Log, ThrowingSinkDoesNotStopOthersOrReachCaller) {
    Log::SinkHandle bad = Log::AddSink([](LogLevel, std::string_view) { throw std::runtime_error("sink down"); });
    LogRecorder recorder;
    EXPECT_NO_THROW(Log::Information("still logged"));
    // Removed before the ASSERT below, which could return early and leave the throwing sink
    // registered for later tests.
    Log::RemoveSink(bad);
    ASSERT_EQ(recorder.lines.size(), 1u);
    EXPECT_EQ(recorder.lines[0].second, "still logged");
}

TEST(Log, RemovedSinkHearsNothingAndSinkMayLog) {
    LogRecorder recorder;
    int calls = 0;
    Log::SinkHandle handle = Log::AddSink([&](LogLevel, std::string_view) {
        ++calls;
        Log::Warning("logged from inside a sink");  // must not recurse forever
    });
    Log::Information("one");
    Log::RemoveSink(handle);
    Log::Information("two");
    EXPECT_EQ(calls, 1);
    // Two lines, not three: the warning logged inside the sink reaches neither that sink nor the
    // recorder.
    ASSERT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(recorder.lines[1].second, "two");
}

TEST(Log, ThreadsMayLogWhileSinksComeAndGo) {
    Log::SetStderrEnabled(false);
    std::atomic<int> heard{0};
    Log::SinkHandle counter = Log::AddSink([&](LogLevel, std::string_view) { ++heard; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) Log::Information("thread {0} line {1}", t, i);
        });
    }
    threads.emplace_back([] {
        for (int i = 0; i < 200; ++i) Log::RemoveSink(Log::AddSink([](LogLevel, std::string_view) {}));
    });
    // All threads must finish before the counter goes, or some of the 4 * 500 = 2000 messages
    // would be missed. The fifth thread only changes the sink list and adds nothing to the count.
    for (auto& thread : threads) thread.join();
    Log::RemoveSink(counter);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(heard.load(), 4 * 500);
}

TEST(Log, StderrGetsOneLinePerMessageUnlessTurnedOff) {
    ::testing::internal::CaptureStderr();
    Log::Warning("Step {0} not supported", 4);
    Log::Error("plain");
    Log::SetStderrEnabled(false);
    Log::Information("quiet");
    Log::SetStderrEnabled(true);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Warning] Step 4 not supported\n[Error] plain\n");
}

TEST(Log, LevelNames) {
    EXPECT_EQ(Engine::ToString(LogLevel::Error), "Error");
    EXPECT_EQ(Engine::ToString(LogLevel::Warning), "Warning");
    EXPECT_EQ(Engine::ToString(LogLevel::Information), "Information");
}

}  // namespace
