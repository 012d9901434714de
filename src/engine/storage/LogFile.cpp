#include "engine/storage/LogFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/storage/StorageException.h"

namespace Engine {
namespace {

std::string TimeStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buf;
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, std::uintmax_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {
    std::error_code ec;
    std::uintmax_t existing = std::filesystem::file_size(_path, ec);
    if (!ec && existing >= _maxBytes) Rotate();
    Open();
    if (!_file) throw StorageException("Cannot open the log file", _path, std::strerror(errno));
    _sink = Log::AddSink([this](LogLevel level, std::string_view message) { Append(level, message); });
}

LogFile::~LogFile() {
    Log::RemoveSink(_sink);
    std::lock_guard lock(_mutex);
    if (_file) std::fclose(_file);
}

void LogFile::Open() {
    _file = std::fopen(_path.c_str(), "ae");
    _size = 0;
    if (_file) {
        std::error_code ec;
        std::uintmax_t size = std::filesystem::file_size(_path, ec);
        if (!ec) _size = size;
    }
}

void LogFile::Rotate() {
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
    }
    std::filesystem::path old = _path;
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(_path, old, ec);
}

void LogFile::Append(LogLevel level, std::string_view message) {
    std::string line = TimeStamp();
    line.append(" [").append(ToString(level)).append("] ").append(message).append("\n");
    std::lock_guard lock(_mutex);
    if (_file && _size > 0 && _size + line.size() > _maxBytes) {
        Rotate();
        Open();
    }
    if (!_file) return;
    if (std::fwrite(line.data(), 1, line.size(), _file) == line.size()) _size += line.size();
    std::fflush(_file);
}

}  // namespace Engine
