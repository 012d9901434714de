#pragma once

// Records what is written to the engine's log while it lives, with stderr kept quiet, so
// a test that provokes errors or warnings asserts on them instead of printing them.
// Safe to read while other threads log.
//
//     Tests::LogRecorder log;
//     ...
//     EXPECT_EQ(log.Lines(Engine::LogLevel::Error), std::vector<std::string>{"..."});

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Tests {

class LogRecorder {
public:
    LogRecorder() {
        Engine::Log::SetStderrEnabled(false);
        _handle = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(level, std::string(line));
        });
    }
    ~LogRecorder() {
        Engine::Log::RemoveSink(_handle);
        Engine::Log::SetStderrEnabled(true);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Every line with its level, in the order written.
    std::vector<std::pair<Engine::LogLevel, std::string>> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    // The lines of one level, in the order written.
    std::vector<std::string> Lines(Engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : Lines())
            if (line.first == level) out.push_back(line.second);
        return out;
    }
    std::size_t Count(Engine::LogLevel level) const { return Lines(level).size(); }
    // Whether any line, of any level, contains the text.
    bool Contains(std::string_view text) const {
        for (const auto& line : Lines())
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }

private:
    Engine::Log::SinkHandle _handle = 0;
    mutable std::mutex _mutex;
    std::vector<std::pair<Engine::LogLevel, std::string>> _lines;
};

}  // namespace Tests
