#pragma once

// The player's own database ("user_data.sqlite3" in the data folder): the unfinished
// game, the recently played levels, the game records. Created once at start-up and kept
// for the life of the process.
//
//     UserDbProvider users(dataFolder.File(UserDbProvider::FileName), initScript);
//     if (users.ReplacedDamagedDatabase()) tell the player, naming users.DamagedDatabaseBackup();
//
// Construction makes sure a usable file is there:
// - a missing file is built from initScript (the schema at user_version 2) under a
//   temporary name and renamed into place only once the script has committed, so a
//   failed script leaves nothing that a later start could take for a database;
// - a zero-length file, or a database without a single table and at user_version 0 (what
//   a failed first start used to leave behind), holds nothing and is built anew;
// - a file that SQLite cannot open as a database or whose integrity check fails is never
//   deleted or overwritten: it is moved aside under a dated name
//   ("user_data.damaged-20261223-064000.sqlite3"), logged, and a new database is built;
// - a file that is merely locked by another running game is waited for (busy timeout)
//   and otherwise reported as an error; it is not damaged.
// An older but sound database is kept as it is; the user-data migration upgrades it.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "levels/db/DbProviderBase.h"

namespace Data::DbProviders {

class UserDbProvider : public DbProviderBase {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::string_view FileName = "user_data.sqlite3";

    // now dates a damaged file's new name; the system clock when not given. Throws when
    // the init script fails (nothing is left under databasePath then) or when the file
    // cannot be checked for a reason other than damage (a lock that does not clear, an
    // I/O error).
    UserDbProvider(std::filesystem::path databasePath, std::string initScript, Clock now = {});

    const std::filesystem::path& DatabasePath() const noexcept { return _path; }

    // True when a damaged database was moved aside and a new one made during construction.
    bool ReplacedDamagedDatabase() const noexcept { return _damagedBackup.has_value(); }
    // Where the damaged database went; empty when nothing was moved.
    const std::optional<std::filesystem::path>& DamagedDatabaseBackup() const noexcept { return _damagedBackup; }

private:
    enum class FileState { Missing, Empty, Damaged, Sound };

    static FileState Inspect(const std::filesystem::path& path, std::string& problem);
    static void Build(const std::filesystem::path& path, const std::string& initScript);
    static void Publish(const std::filesystem::path& temp, const std::filesystem::path& path);
    std::filesystem::path MoveAside(const Clock& now) const;

    std::filesystem::path _path;
    std::optional<std::filesystem::path> _damagedBackup;
};

}  // namespace Data::DbProviders
