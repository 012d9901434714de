#pragma once

// The read-only levels database ("levels.sqlite3" in the data folder), unpacked from the
// packaged gzip resource "levels.gz" the first time it is needed and opened read only
// from then on. Created once at start-up and kept for the life of the process.
//
//     LevelsDbProvider levels(dataFolder.Path());              // from the packaged "levels.gz"
//     LevelsDbProvider levels(folder, [&] { return std::span<const std::uint8_t>(testPackage); });
//
// At construction an existing file must show the four difficulty tables readable and
// non-empty, every row a playable level; a file that does not (cut short by a crash, a
// row changed) is logged and unpacked again, and so is one that is no regular file at
// all (a FIFO, a link into a loop), which is never opened. A temporary left by a game
// killed while unpacking is removed. The unpacked bytes go to a temporary file that is
// checked the same way (but for its rows, which play passes over) and then
// renamed over the real name, so a crash never leaves half a file behind it. A valid file
// is used unchanged, also when a newer game ships other levels. A damaged package (or a
// package that does not hold a valid levels database) is an error, and nothing is
// written. When the file cannot be written (a full disk on the first start) the levels
// are read from the unpacked bytes in memory for this session (InMemory()), and the next
// start tries the file again.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/db/DbProviderBase.h"

namespace Data::DbProviders {

class LevelsDbProvider : public DbProviderBase {
public:
    // The gzip bytes of the package; they must stay valid until the constructor returns.
    using PackageLoader = std::function<std::span<const std::uint8_t>()>;

    static constexpr std::string_view FileName = "levels.sqlite3";
    static constexpr std::string_view ResourceName = "levels.gz";

    // Unpacks from the packaged resource "levels.gz" when needed.
    explicit LevelsDbProvider(const std::filesystem::path& dataFolder);
    // loadPackage is called only when the file has to be unpacked. FormatException for a
    // damaged package, ArgumentNullException ("loadPackage") when unpacking is needed and
    // no loader was given.
    LevelsDbProvider(const std::filesystem::path& dataFolder, const PackageLoader& loadPackage);

    const std::filesystem::path& DatabasePath() const noexcept { return _path; }
    // True when this construction wrote the file (first start, or a damaged file replaced).
    bool Unpacked() const noexcept { return _unpacked; }

    // Why the file at path is not a usable levels database; empty when it is.
    static std::string FindProblem(const std::filesystem::path& path);
    // The first row that cannot make a level (a width that is text, field_data of the
    // wrong count); empty when every row can.
    static std::string FindUnplayableRow(const std::filesystem::path& path);

private:
    static void Unpack(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);
    static void RemoveStaleTemporaries(const std::filesystem::path& target);

    std::filesystem::path _path;
    bool _unpacked = false;
};

}  // namespace Data::DbProviders
