#pragma once

// Copies every log line into a file (normally "quenda.log" in the data folder), so a
// player's report can come with what happened. Lines carry a UTC time stamp; each is
// flushed as written, so a crash loses none. When the file grows past its size limit it
// is renamed to "<name>.1" (replacing an older one) and a fresh file begins.
//
//     Engine::LogFile logFile(dataFolder.File(Engine::LogFile::DefaultFileName));
//
// The sink is registered for the object's lifetime; a line that another thread is
// writing while the object goes away is finished or dropped, never written to freed
// memory. A file that cannot be opened is a StorageException from the constructor, and so
// is a symbolic link or a FIFO in its place (never written through, never waited on); a
// later write failure is ignored, since the log must never stop the game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"

namespace Engine {

class LogFile {
public:
    static constexpr std::string_view DefaultFileName = "quenda.log";
    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{1024} * 1024;

    explicit LogFile(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes);
    ~LogFile();

    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& Path() const noexcept;

    // Writes one line as the sink does; public so tests need not go through the global log.
    void Append(LogLevel level, std::string_view message);

private:
    // Shared with the sink, so a log call in flight on another thread outlives this object.
    struct State;

    std::shared_ptr<State> _state;
    Log::SinkHandle _sink = 0;
};

}  // namespace Engine
