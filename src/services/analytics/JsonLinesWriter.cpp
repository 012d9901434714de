#include "services/analytics/JsonLinesWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"

namespace Tovera::Analytics {

JsonLinesWriter::JsonLinesWriter(const std::filesystem::path& folder, std::string_view fileName, UtcClock clock,
                                 std::uintmax_t maxBytes)
    : _clock(clock ? std::move(clock) : UtcClock([] { return std::chrono::system_clock::now(); })), _maxBytes(maxBytes) {
    const std::filesystem::path name(fileName);
    if (fileName.empty() || name.has_parent_path() || name.has_root_path() || fileName == "." || fileName == "..")
        throw Engine::ArgumentException(Engine::Format("\"{0}\" is not a plain file name", fileName), "fileName");
    _file = folder / name;
}

std::string JsonLinesWriter::FormatUtc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past, also before 1970: 1 ms before the epoch gives day -1 and
    // 23:59:59.999, where truncation would give day 0 and a negative time.
    const auto millis = floor<milliseconds>(time);
    const auto days = floor<std::chrono::days>(millis);
    const year_month_day date{days};
    const hh_mm_ss clock{millis - days};
    return Engine::Format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}.{6:000}Z", static_cast<int>(date.year()),
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                          clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

bool JsonLinesWriter::Append(const nlohmann::ordered_json& record) {
    if (!record.is_object()) throw Engine::ArgumentException("A JSON-lines record must be a JSON object", "record");
    nlohmann::ordered_json line;
    line["time"] = FormatUtc(_clock());
    for (const auto& [key, value] : record.items()) line[key] = value;
    // Text from outside (a window name, a translated title) is never allowed to break the
    // record: invalid UTF-8 is replaced instead of throwing.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (!error && size > 0 && size + text.size() > _maxBytes) {
        std::filesystem::path older = _file;
        older += ".1";
        std::filesystem::rename(_file, older, error);
        if (error) Engine::Log::Warning("Cannot rotate {0}: {1}", _file.string(), error.message());
    }

    // Never through a link planted at the name, nor into a FIFO that would hold the game.
    int fd = -1;
    try {
        fd = Engine::SafeFile::OpenForAppending(_file, 0644);
    } catch (const Engine::StorageException& e) {
        Engine::Log::Error("Cannot write the record to {0}: {1}", _file.string(), e.Reason());
        return false;
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    const int writeError = errno;
    ::close(fd);
    if (!rest.empty()) {
        Engine::Log::Error("Cannot write the record to {0}: {1}", _file.string(), std::strerror(writeError));
        return false;
    }
    return true;
}

}  // namespace Tovera::Analytics
