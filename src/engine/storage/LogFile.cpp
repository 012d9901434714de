#include "engine/storage/LogFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"

namespace Engine {
namespace {

std::string TimeStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: a count of 5007 ms gives 7, printed as ".007".
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buf;
}

}  // namespace

struct LogFile::State {
    std::filesystem::path path;
    std::uintmax_t maxBytes;
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::uintmax_t size = 0;
    bool closed = false;  // the LogFile is gone; a late line from another thread is dropped

    // Why the file could not be opened, for the constructor's error.
    std::string problem;

    // Never through a link, nor into a FIFO that would hold the game until read.
    void Open() {
        size = 0;
        try {
            const int fd = SafeFile::OpenForAppending(path, 0644);
            file = ::fdopen(fd, "a");
            if (!file) {
                problem = std::strerror(errno);
                ::close(fd);
            }
        } catch (const StorageException& e) {
            problem = e.Reason();
        }
        if (file) {
            std::error_code ec;
            std::uintmax_t existing = std::filesystem::file_size(path, ec);
            if (!ec) size = existing;
        }
    }

    void Rotate() {
        if (file) {
            std::fclose(file);
            file = nullptr;
        }
        std::filesystem::path old = path;
        old += ".1";
        std::error_code ec;
        // The error is dropped: after a failed rename, Open appends to the same file again and
        // logging goes on.
        std::filesystem::rename(path, old, ec);
    }

    void Append(LogLevel level, std::string_view message) {
        std::string line = TimeStamp();
        line.append(" [").append(ToString(level)).append("] ").append(message).append("\n");
        std::lock_guard lock(mutex);
        if (closed) return;
        // With a limit of 100, a line of 20 bytes fits at size 80 but rotates at 81. The size > 0
        // test lets a line longer than the limit go whole into an empty file.
        if (file && size > 0 && size + line.size() > maxBytes) {
            Rotate();
            Open();
        }
        if (!file) return;
        if (std::fwrite(line.data(), 1, line.size(), file) == line.size()) size += line.size();
        std::fflush(file);
    }

    void Close() {
        std::lock_guard lock(mutex);
        closed = true;
        if (file) std::fclose(file);
        file = nullptr;
    }
};

LogFile::LogFile(std::filesystem::path path, std::uintmax_t maxBytes) : _state(std::make_shared<State>()) {
    State& state = *_state;
    state.path = std::move(path);
    state.maxBytes = maxBytes;
    std::error_code ec;
    std::uintmax_t existing = std::filesystem::file_size(state.path, ec);
    if (!ec && existing >= state.maxBytes) state.Rotate();
    state.Open();
    if (!state.file) throw StorageException("Cannot open the log file", state.path, state.problem);
    _sink = Log::AddSink([state = _state](LogLevel level, std::string_view message) { state->Append(level, message); });
}

LogFile::~LogFile() {
    Log::RemoveSink(_sink);
    _state->Close();
}

const std::filesystem::path& LogFile::Path() const noexcept { return _state->path; }

void LogFile::Append(LogLevel level, std::string_view message) { _state->Append(level, message); }

}  // namespace Engine
