#include "levels/db/UserDbProvider.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"
#include "levels/db/SqliteException.h"
#include "levels/db/SqliteTransaction.h"

namespace Data::DbProviders {

namespace fs = std::filesystem;
using Sqlite::SqliteCommand;
using Sqlite::SqliteConnection;
using Sqlite::SqliteException;
using Sqlite::SqliteTransaction;

namespace {

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// SQLite's rollback journal of a database file.
fs::path JournalOf(const fs::path& path) { return WithSuffix(path, "-journal"); }

void RemoveIfExists(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
}

std::string DateStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

UserDbProvider::UserDbProvider(const fs::path& databasePath, const std::string& initScript, const Clock& now)
    : DbProviderBase(CreateConnectionFromPath(databasePath, false)),
      _path(fs::absolute(databasePath)),
      _initScript(initScript),
      _now(now) {
    CheckAccess(_path);
    std::string problem;
    FileState state;
    try {
        state = Inspect(_path, problem, {});
    } catch (const SqliteException& e) {
        if (e.ResultCode() != SQLITE_IOERR) throw;
        // A database in WAL mode shares its log index in a file beside it, which a full
        // disk has no room for: then nothing can be read. Holding the file's lock alone,
        // a connection keeps the index in memory (one game per data folder holds it anyway).
        Engine::Log::Warning("The user database {0} cannot share its log index ({1}); the game holds it alone", _path.string(),
                             e.what());
        _locking = "Locking=Exclusive;";
        state = Inspect(_path, problem, _locking);
    }
    if (state == FileState::Sound) {
        problem = FindWrongShape(_path, initScript, _locking);
        if (!problem.empty()) state = FileState::Damaged;
    }
    switch (state) {
        case FileState::Sound:
            _repaired = RestoreMissingObjects(_path, initScript, _locking);
            UseWriteAheadLog();
            return;
        case FileState::Missing:
            break;
        case FileState::Empty:
            Engine::Log::Warning("The user database {0} holds no data; creating it again", _path.string());
            for (const char* suffix : {"-journal", "-wal", "-shm"}) RemoveIfExists(WithSuffix(_path, suffix));
            fs::remove(_path);
            break;
        case FileState::Damaged: {
            const fs::path backup = MoveAside(now);
            Engine::Log::Error("The user database {0} is damaged ({1}); it was moved to {2} and a new one was created",
                               _path.string(), problem, backup.string());
            _damagedBackup = backup;
            break;
        }
    }
    BuildOrKeepInMemory(initScript);
}

void UserDbProvider::SetAsideAndRebuild(const std::string& why) {
    if (InMemory()) throw Engine::InvalidOperationException("A database in memory has no file to set aside");
    Dispose();
    const fs::path backup = MoveAside(_now);
    Engine::Log::Error("The user database {0} cannot be used ({1}); it was moved to {2} and a new one was created",
                       _path.string(), why, backup.string());
    _damagedBackup = backup;
    _repaired.clear();
    BuildOrKeepInMemory(_initScript);
}

// The tables the game reads must have the columns it names, and a column it does not know
// must take a default, or every save or record fails: such a file (a table of another
// shape, another program's database) is set aside like damage. An older database is only
// looked at for the tables every version had; the migration upgrades it.
std::string UserDbProvider::FindWrongShape(const fs::path& path, const std::string& initScript, const std::string& locking) {
    SqliteConnection connection("Version=3;" + locking + "Uri=" + path.string());
    connection.Open();
    const auto scalar = [&](const std::string& sql) {
        SqliteCommand command(connection);
        command.SetCommandText(sql);
        return command.ExecuteScalar().AsInt64();
    };
    if (scalar("PRAGMA user_version") != CurrentSchemaVersion) {
        const bool anyOfOurs = scalar(
                                   "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name IN "
                                   "('progress', 'games_started', 'excluded_levels')") > 0;
        const bool anyOther = scalar("SELECT COUNT(*) FROM sqlite_master WHERE type='table'") > 0;
        return anyOther && !anyOfOurs ? "it holds none of the game's tables" : "";
    }
    SqliteConnection reference("Version=3;Uri=:memory:");
    reference.Open();
    {
        SqliteCommand build(reference);
        build.SetCommandText(initScript);
        build.ExecuteNonQuery();
    }
    const auto columns = [](SqliteConnection& db, const std::string& table) {
        std::vector<std::pair<std::string, bool>> found;  // name, must be given on insert
        SqliteCommand info(db);
        info.SetCommandText("SELECT name, \"notnull\" AND dflt_value IS NULL AND pk = 0 FROM pragma_table_info(@table)");
        info.AddParameter("@table", table);
        auto reader = info.ExecuteReader();
        while (reader.Read()) found.emplace_back(reader.GetString(0), reader.GetInt64(1) != 0);
        return found;
    };
    SqliteCommand tables(reference);
    tables.SetCommandText("SELECT name FROM sqlite_master WHERE type='table'");
    auto reader = tables.ExecuteReader();
    while (reader.Read()) {
        const std::string table = reader.GetString(0);
        const auto actual = columns(connection, table);
        if (actual.empty()) continue;  // missing: made again by RestoreMissingObjects
        const auto expected = columns(reference, table);
        const auto has = [](const auto& list, const std::string& name) {
            return std::any_of(list.begin(), list.end(), [&](const auto& column) { return column.first == name; });
        };
        for (const auto& column : expected)
            if (!has(actual, column.first)) return "table " + table + " lacks its column " + column.first;
        for (const auto& column : actual)
            if (column.second && !has(expected, column.first))
                return "table " + table + " has a column " + column.first + " that needs a value the game does not give";
    }
    return {};
}

void UserDbProvider::BuildOrKeepInMemory(const std::string& initScript) {
    try {
        Build(_path, initScript);
    } catch (const std::exception& e) {
        // Not even an empty database fits (a full disk on the first start): the session
        // plays from memory rather than stopping, and says that nothing is saved.
        const std::exception_ptr failure = std::current_exception();
        auto memory = std::make_unique<SqliteConnection>("Version=3;Uri=:memory:");
        try {
            memory->Open();
            SqliteCommand command(*memory);
            command.SetCommandText(initScript);
            command.ExecuteNonQuery();
        } catch (...) {
            std::rethrow_exception(failure);
        }
        HoldInMemory(std::move(memory));
        _storageFailure = failure;
        Engine::Log::Error("The user database {0} cannot be created ({1}); this session's progress stays in memory only",
                           _path.string(), e.what());
        return;
    }
    UseWriteAheadLog();
}

// A save every second must not wait for the disk: in WAL mode with synchronous=NORMAL a
// commit is an append to the log without a sync, still atomic and safe when the game is
// killed (a power cut may lose the last second). The mode is kept in the file, so the
// migration and any second connection read it as usual.
void UserDbProvider::UseWriteAheadLog() {
    KeepOpenBetweenOperations(_locking.empty() ? "PRAGMA synchronous=NORMAL"
                                               : "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=NORMAL");
    try {
        Do([](SqliteCommand& command) {
            command.SetCommandText("PRAGMA journal_mode=WAL");
            command.ExecuteScalar();
        });
    } catch (const SqliteException& e) {
        Engine::Log::Warning("The user database stays in its journal mode: {0}", e.what());
    }
}

void UserDbProvider::ContinueInMemory(std::exception_ptr why) {
    if (InMemory()) return;
    auto memory = std::make_unique<SqliteConnection>("Version=3;Uri=:memory:");
    memory->Open();
    Dispose();
    {
        // Holding the file's lock alone, the copy keeps the log's index in memory: on a
        // full disk the shared one beside the file may be what failed.
        SqliteConnection file("Version=3;Locking=Exclusive;Uri=" + _path.string());
        file.Open();
        file.CopyTo(*memory);
    }
    HoldInMemory(std::move(memory));
    _storageFailure = std::move(why);
    Engine::Log::Error("The user database {0} is used from memory for this session; its file is left as it was", _path.string());
}

NewerDatabaseException::NewerDatabaseException(const fs::path& path, std::int64_t version)
    : std::runtime_error(Engine::Format("The user database \"{0}\" is of schema version {1}, newer than this game's {2}",
                                        path.string(), version, UserDbProvider::CurrentSchemaVersion)),
      _version(version) {}

// A file or folder the game may not use is the player's to fix, not damage to repair:
// moving it aside would hide the player's record until the permission is mended.
void UserDbProvider::CheckAccess(const fs::path& path) {
    const auto refused = [](int error) { return error == EACCES || error == EPERM || error == EROFS; };
    std::error_code ignored;
    if (fs::exists(path, ignored) && ::access(path.c_str(), R_OK | W_OK) != 0 && refused(errno))
        throw Engine::StorageException("The game may not read or write the user database", path, std::strerror(errno));
    // SQLite writes its journal next to the file.
    const fs::path folder = path.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && refused(errno))
        throw Engine::StorageException("The game may not write in the folder of the user database", folder, std::strerror(errno));
}

UserDbProvider::FileState UserDbProvider::Inspect(const fs::path& path, std::string& problem, const std::string& locking) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return FileState::Missing;
    // A FIFO would hold the game in SQLite's open for good, and a link that leads nowhere
    // (or round in a loop) can never be a database: either is moved aside like damage.
    const auto status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) {
        problem = error ? error.message() : "it is not a regular file";
        return FileState::Damaged;
    }
    if (fs::file_size(path, error) == 0 && !error) return FileState::Empty;

    SqliteConnection connection("Version=3;" + locking + "Uri=" + path.string());
    try {
        connection.Open();
        SqliteCommand command(connection);
        command.SetCommandText("PRAGMA quick_check(3)");  // the first problems are enough to log
        auto reader = command.ExecuteReader();
        std::string verdict;
        while (reader.Read()) {
            if (!verdict.empty()) verdict += "; ";
            verdict += reader.GetString(0);
        }
        if (verdict != "ok") {
            problem = "integrity check: " + verdict;
            return FileState::Damaged;
        }
        SqliteCommand objects(connection);
        objects.SetCommandText("SELECT COUNT(*) FROM sqlite_master");
        const auto objectCount = objects.ExecuteScalar().AsInt64();
        SqliteCommand version(connection);
        version.SetCommandText("PRAGMA user_version");
        const auto userVersion = version.ExecuteScalar().AsInt64();
        if (userVersion > CurrentSchemaVersion) throw NewerDatabaseException(path, userVersion);
        return objectCount == 0 && userVersion == 0 ? FileState::Empty : FileState::Sound;
    } catch (const SqliteException& e) {
        if (e.IsCorruption() || e.ResultCode() == SQLITE_CANTOPEN) {
            problem = e.what();
            return FileState::Damaged;
        }
        throw;
    }
}

// Only a database of the current schema is compared with the init script; an older
// one is the migration's to upgrade.
std::vector<std::string> UserDbProvider::RestoreMissingObjects(const fs::path& path, const std::string& initScript,
                                                               const std::string& locking) {
    SqliteConnection connection("Version=3;" + locking + "Uri=" + path.string());
    connection.Open();
    {
        SqliteCommand version(connection);
        version.SetCommandText("PRAGMA user_version");
        if (version.ExecuteScalar().AsInt64() != CurrentSchemaVersion) return {};
    }
    SqliteConnection reference("Version=3;Uri=:memory:");
    reference.Open();
    {
        SqliteCommand build(reference);
        build.SetCommandText(initScript);
        build.ExecuteNonQuery();
    }
    // Tables first, so their indexes and views find them.
    SqliteCommand objects(reference);
    objects.SetCommandText(
        "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
        "ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid");
    std::vector<std::string> missing;
    std::vector<std::string> derived;
    std::vector<std::string> statements;
    auto reader = objects.ExecuteReader();
    while (reader.Read()) {
        SqliteCommand present(connection);
        present.SetCommandText("SELECT COUNT(*) FROM sqlite_master WHERE type=@type AND name=@name");
        present.AddParameter("@type", reader.GetString(0));
        present.AddParameter("@name", reader.GetString(1));
        if (present.ExecuteScalar().AsInt64() > 0) continue;
        // An index or a view holds no data of its own: an upgraded database from before
        // it simply has not got it yet, which is no damage to tell the player about.
        const bool table = reader.GetString(0) == "table";
        (table ? missing : derived).push_back(reader.GetString(1));
        statements.push_back(reader.GetString(2));
    }
    if (statements.empty()) return missing;

    SqliteTransaction transaction(connection);
    for (const auto& sql : statements) {
        SqliteCommand create(connection);
        create.SetCommandText(sql);
        create.ExecuteNonQuery();
    }
    transaction.Commit();
    const auto join = [](const std::vector<std::string>& list) {
        std::string names;
        for (const auto& name : list) names += (names.empty() ? "" : ", ") + name;
        return names;
    };
    if (missing.empty()) {
        Engine::Log::Information("The user database {0} gained {1}, which this version uses", path.string(), join(derived));
        return missing;
    }
    missing.insert(missing.end(), derived.begin(), derived.end());
    Engine::Log::Error("The user database {0} lacked {1}; made again empty, the rest is kept", path.string(), join(missing));
    return missing;
}

fs::path UserDbProvider::MoveAside(const Clock& now) const {
    const auto when = now ? now() : std::chrono::system_clock::now();
    const std::string base = _path.stem().string() + ".damaged-" + DateStamp(when);
    const std::string extension = _path.extension().string();
    fs::path target = _path.parent_path() / (base + extension);
    for (int n = 2; fs::exists(target) || fs::exists(JournalOf(target)); ++n)
        target = _path.parent_path() / Engine::Format("{0}-{1}{2}", base, n, extension);
    fs::rename(_path, target);
    // A journal or log left next to the damaged file belongs to it, and must not be
    // replayed into the new database.
    std::error_code error;
    for (const char* suffix : {"-journal", "-wal"})
        if (fs::exists(WithSuffix(_path, suffix), error))
            fs::rename(WithSuffix(_path, suffix), WithSuffix(target, suffix), error);
    RemoveIfExists(WithSuffix(_path, "-shm"));
    return target;
}

// Puts the finished file under its real name without ever replacing a database that
// another game starting at the same moment has put there first: a hard link fails when
// the name is taken, and then that game's database is the one to use.
void UserDbProvider::Publish(const fs::path& temp, const fs::path& path) {
    std::error_code error;
    fs::create_hard_link(temp, path, error);
    if (!error || error == std::errc::file_exists) {
        fs::remove(temp);
        return;
    }
    fs::rename(temp, path);  // a file system without hard links
}

void UserDbProvider::Build(const fs::path& path, const std::string& initScript) {
    const fs::path temp = WithSuffix(path, "." + std::to_string(::getpid()) + ".new");
    RemoveIfExists(JournalOf(temp));
    RemoveIfExists(temp);
    try {
        ::close(Engine::SafeFile::CreateFresh(temp, 0644));
    } catch (const Engine::StorageException& e) {
        throw SqliteException("Cannot create the user database '" + temp.string() + "': " + e.Reason(), SQLITE_CANTOPEN);
    }
    try {
        SqliteConnection connection("Version=3;Uri=" + temp.string());
        connection.Open();
        SqliteTransaction transaction(connection);
        {
            SqliteCommand command(connection);
            command.SetCommandText(initScript);
            command.ExecuteNonQuery();
        }
        transaction.Commit();
        connection.Close();
        Publish(temp, path);
    } catch (...) {
        RemoveIfExists(JournalOf(temp));
        RemoveIfExists(temp);
        throw;
    }
}

}  // namespace Data::DbProviders
