#pragma once

// The process-wide log at three levels. With arguments the message is a composite
// format ("Cannot vacuum. Exception: {0}"); without, it is written as it stands. A log
// call never throws: a bad format string is written raw with a note.
//
// Lines go to stderr (unless turned off) and to every added sink; the engine runtime
// adds the data folder's log file, tests add a recorder. Long arguments are shortened.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace Engine {

enum class LogLevel { Error, Warning, Information };

std::string_view ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkHandle = std::uint64_t;

    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Error(std::string_view format, const A&... args) {
        Emit(LogLevel::Error, format, args...);
    }
    template <class... A>
    static void Warning(std::string_view format, const A&... args) {
        Emit(LogLevel::Warning, format, args...);
    }
    template <class... A>
    static void Information(std::string_view format, const A&... args) {
        Emit(LogLevel::Information, format, args...);
    }

    // Formatted arguments longer than MaxArgumentLength bytes are written as their first
    // ShortenedLength bytes and their length (Shorten).
    static constexpr std::size_t MaxArgumentLength = 400;
    static constexpr std::size_t ShortenedLength = 200;
    static std::string Shorten(std::string_view text);

    static SinkHandle AddSink(Sink sink);
    static void RemoveSink(SinkHandle handle);
    static void SetStderrEnabled(bool enabled);

private:
    template <class... A>
    static void Emit(LogLevel level, std::string_view format, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            Write(level, format);
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            WriteFormatted(level, format, list);
        }
    }
    static void WriteFormatted(LogLevel level, std::string_view format, std::span<const FormatArg> args);
};

}  // namespace Engine
