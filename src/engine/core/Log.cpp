#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<Log::SinkHandle, std::shared_ptr<const Log::Sink>>> sinks;
    Log::SinkHandle nextHandle = 1;
    std::atomic<bool> stderrEnabled{true};
    std::atomic<std::size_t> sinkCount{0};
};

// Built on first use and never destroyed, so a log call during static destruction is safe.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

// Set while this thread runs the sinks: a sink that logs reaches stderr only, instead of
// recursing into itself.
thread_local bool t_inSinks = false;

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "Error";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Information:
            return "Information";
    }
    return "Unknown";
}

void Log::Write(LogLevel level, std::string_view message) {
    try {
        LogState& state = State();
        if (state.stderrEnabled.load(std::memory_order_relaxed)) {
            std::string line;
            line.reserve(message.size() + 16);
            line.append("[").append(ToString(level)).append("] ").append(message).append("\n");
            // One write per line, so lines from different threads do not interleave.
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
        if (t_inSinks) return;
        std::vector<std::shared_ptr<const Sink>> snapshot;
        {
            std::lock_guard lock(state.mutex);
            snapshot.reserve(state.sinks.size());
            for (const auto& entry : state.sinks) snapshot.push_back(entry.second);
        }
        t_inSinks = true;
        for (const auto& sink : snapshot) {
            try {
                (*sink)(level, message);
            } catch (...) {
                // A failing sink must not stop the others or reach the caller.
            }
        }
        t_inSinks = false;
    } catch (...) {
        t_inSinks = false;
    }
}

std::string Log::Shorten(std::string_view text) {
    if (text.size() <= MaxArgumentLength) return std::string(text);
    std::size_t keep = ShortenedLength;
    // Never cut a UTF-8 sequence in two.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    std::string result(text.substr(0, keep));
    result.append("... (").append(std::to_string(text.size())).append(" bytes)");
    return result;
}

void Log::WriteFormatted(LogLevel level, std::string_view format, std::span<const FormatArg> args) {
    // Nobody would read the line: skip the formatting.
    const LogState& state = State();
    if (!state.stderrEnabled.load(std::memory_order_relaxed) && state.sinkCount.load(std::memory_order_relaxed) == 0) return;
    std::string message;
    try {
        // A value from outside (a stored setting, a file's line) can be megabytes long:
        // a log line carries its beginning and its length.
        std::vector<FormatArg> shortArgs;
        std::vector<std::string> shortened;
        for (const auto& arg : args) {
            const auto* text = std::get_if<std::string_view>(&arg.Get());
            if (!text || text->size() <= MaxArgumentLength) continue;
            shortArgs.assign(args.begin(), args.end());
            break;
        }
        if (!shortArgs.empty()) {
            shortened.reserve(shortArgs.size());
            for (auto& arg : shortArgs) {
                const auto* text = std::get_if<std::string_view>(&arg.Get());
                if (!text || text->size() <= MaxArgumentLength) continue;
                shortened.push_back(Shorten(*text));
                arg = FormatArg(shortened.back());
            }
            args = shortArgs;
        }
        message = FormatArgs(format, args);
    } catch (const std::exception& e) {
        try {
            message.assign(format);
            message.append(" [bad log format: ").append(e.what()).append("]");
        } catch (...) {
            return;
        }
    } catch (...) {
        return;
    }
    Write(level, message);
}

Log::SinkHandle Log::AddSink(Sink sink) {
    if (!sink) return 0;
    LogState& state = State();
    auto shared = std::make_shared<const Sink>(std::move(sink));
    std::lock_guard lock(state.mutex);
    SinkHandle handle = state.nextHandle++;
    state.sinks.emplace_back(handle, std::move(shared));
    state.sinkCount.store(state.sinks.size(), std::memory_order_relaxed);
    return handle;
}

void Log::RemoveSink(SinkHandle handle) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto it = state.sinks.begin(); it != state.sinks.end(); ++it) {
        if (it->first == handle) {
            state.sinks.erase(it);
            state.sinkCount.store(state.sinks.size(), std::memory_order_relaxed);
            return;
        }
    }
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled.store(enabled, std::memory_order_relaxed); }

}  // namespace Engine
