/*
 * Adds a sink to the engine's log on construction and removes it on destruction; in between, each
 * line is kept with its level, to be counted by level or searched by text.
 */
#pragma once

// Records what is written to the engine's log while it lives, with stderr kept quiet.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace QuendaTests {

class LogRecorder {
public:
    LogRecorder() {
        Engine::Log::SetStderrEnabled(false);
        _handle = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            // The view is copied into a string, as its text may not outlive the call.
            lines.emplace_back(level, std::string(line));
        });
    }
    ~LogRecorder() {
        Engine::Log::RemoveSink(_handle);
        Engine::Log::SetStderrEnabled(true);
    }
    // The sink captures this, so a copy or move would leave it writing to the first object.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::size_t Count(Engine::LogLevel level) const {
        std::size_t n = 0;
        for (const auto& line : lines) n += line.first == level;
        return n;
    }
    bool Contains(std::string_view text) const {
        for (const auto& line : lines)
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::pair<Engine::LogLevel, std::string>> lines;

private:
    Engine::Log::SinkHandle _handle = 0;
};

}  // namespace QuendaTests
