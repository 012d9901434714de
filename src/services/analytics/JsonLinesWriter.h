#pragma once

// Appends records to a JSON-lines file in the data folder: one compact JSON object per
// line, its first member "time" the UTC time of the write ("2026-12-23T07:03:08.123Z"),
// then the record's own members in the order given. The desktop forms of the analytics,
// crash-report and notification services keep their records this way; nothing leaves
// the machine.
//
//     JsonLinesWriter writer(dataFolder.Path(), "analytics.jsonl");
//     writer.Append({{"sdk", "events"}, {"kind", "event"}, {"name", "game_start"}});
//
// The file is opened, appended to and closed at every record, so a crash loses nothing
// already written, and it is not created before the first record. When a record would
// take the file past its size limit, the file is first renamed to "<name>.1" (replacing
// an older one) and a fresh one begins, so the records of a long-played game never fill
// the disk. A record that cannot be written is logged as an error and dropped: losing a
// usage record must never stop the game.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tovera::Analytics {

class JsonLinesWriter {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{1024} * 1024;

    // fileName must be a plain file name (no folder parts): ArgumentException naming
    // "fileName" otherwise. A null clock means the system clock.
    JsonLinesWriter(const std::filesystem::path& folder, std::string_view fileName, UtcClock clock = nullptr,
                    std::uintmax_t maxBytes = DefaultMaxBytes);

    // Writes {"time": now, ...record's members}; false (and an error in the log) when the
    // file cannot be written. A record that is not a JSON object is an ArgumentException.
    bool Append(const nlohmann::ordered_json& record);

    const std::filesystem::path& FilePath() const { return _file; }

    // "YYYY-MM-DDTHH:MM:SS.mmmZ".
    static std::string FormatUtc(std::chrono::system_clock::time_point time);

private:
    std::filesystem::path _file;
    UtcClock _clock;
    std::uintmax_t _maxBytes;
};

}  // namespace Tovera::Analytics
