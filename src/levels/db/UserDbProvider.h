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
//   and otherwise reported as an error; it is not damaged;
// - a file the game may not read or write is not damaged either: it stays where it is
//   and construction throws Engine::StorageException naming the file and the reason;
// - a database of a newer schema than this game knows is not touched: construction
//   throws NewerDatabaseException, so the player can be told to update;
// - a current database that lacks some of its tables, indexes or views gets them back
//   from the init script (empty), keeping everything else; RepairedObjects() names them
//   when a table was lost (indexes and a view alone are what an upgraded database from
//   before them lacks, added quietly);
// - one whose tables lack columns the game uses (or have columns it cannot fill), or a
//   file of another program with none of the game's tables, is moved aside as damaged;
// - a new database that cannot be built at all (a full disk on the first start) is built
//   in memory instead: the game plays on, nothing reaches a file, and StorageFailure()
//   holds the error, so the player can be told that progress is not being saved.
// An older but sound database is kept as it is; the user-data migration upgrades it.
// The file is then put in WAL mode with synchronous=NORMAL and the connection stays
// open, so a save costs an append to "user_data.sqlite3-wal" rather than disk syncs.
// Should the log's shared index ("-shm") find no room beside the file (a full disk), the
// connections take the file's lock for themselves and keep the index in memory, so the
// player's data is still read; a second connection then waits until the game ends.

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "levels/db/DbProviderBase.h"

namespace Data::DbProviders {

class UserDbProvider : public DbProviderBase {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::string_view FileName = "user_data.sqlite3";
    // The schema version the init script leaves, the newest this game can use.
    static constexpr std::int64_t CurrentSchemaVersion = 2;

    // now dates a damaged file's new name; the system clock when not given. Throws when
    // the init script fails (nothing is left under databasePath then) or when the file
    // cannot be checked for a reason other than damage (a lock that does not clear, an
    // I/O error).
    UserDbProvider(const std::filesystem::path& databasePath, const std::string& initScript, const Clock& now = {});

    const std::filesystem::path& DatabasePath() const noexcept { return _path; }

    // True when a damaged database was moved aside and a new one made during construction.
    bool ReplacedDamagedDatabase() const noexcept { return _damagedBackup.has_value(); }
    // Where the damaged database went; empty when nothing was moved.
    const std::optional<std::filesystem::path>& DamagedDatabaseBackup() const noexcept { return _damagedBackup; }
    // The tables, indexes and views that were missing and made again (empty) during
    // construction, when a table was among them; empty when no table was missing.
    const std::vector<std::string>& RepairedObjects() const noexcept { return _repaired; }
    // Why the database lives in memory only (its file could not be made); null when it is
    // in its file.
    const std::exception_ptr& StorageFailure() const noexcept { return _storageFailure; }

    // Goes on with a copy of the database in memory, the file left as it was, for why (a
    // disk that has no room for the upgrade of a sound file, say): the session plays and
    // StorageFailure() tells that nothing is saved. SqliteException when even the copy fails.
    void ContinueInMemory(std::exception_ptr why);
    // Moves the file aside under a dated name, as for damage, and builds a new database:
    // for a database the upgrade cannot use (why says how). Afterwards
    // ReplacedDamagedDatabase() is true.
    void SetAsideAndRebuild(const std::string& why);

private:
    enum class FileState { Missing, Empty, Damaged, Sound };

    static void CheckAccess(const std::filesystem::path& path);
    // locking: "" or "Locking=Exclusive;", a part of the connection string.
    static FileState Inspect(const std::filesystem::path& path, std::string& problem, const std::string& locking);
    // Why the tables do not have the columns the game uses; empty when they do.
    static std::string FindWrongShape(const std::filesystem::path& path, const std::string& initScript,
                                      const std::string& locking);
    static std::vector<std::string> RestoreMissingObjects(const std::filesystem::path& path, const std::string& initScript,
                                                          const std::string& locking);
    static void Build(const std::filesystem::path& path, const std::string& initScript);
    void BuildOrKeepInMemory(const std::string& initScript);
    static void Publish(const std::filesystem::path& temp, const std::filesystem::path& path);
    std::filesystem::path MoveAside(const Clock& now) const;
    void UseWriteAheadLog();

    std::filesystem::path _path;
    std::string _initScript;
    Clock _now;
    std::optional<std::filesystem::path> _damagedBackup;
    std::vector<std::string> _repaired;
    std::exception_ptr _storageFailure;
    std::string _locking;
};

// A user database written by a newer version of the game (its user_version is above
// UserDbProvider::CurrentSchemaVersion). It is left exactly as it is.
class NewerDatabaseException : public std::runtime_error {
public:
    NewerDatabaseException(const std::filesystem::path& path, std::int64_t version);
    std::int64_t Version() const noexcept { return _version; }

private:
    std::int64_t _version;
};

}  // namespace Data::DbProviders
