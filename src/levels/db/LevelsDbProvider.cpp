#include "levels/db/LevelsDbProvider.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <signal.h>
#include <unistd.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"
#include "levels/db/Gzip.h"
#include "levels/db/SqliteException.h"
#include "levels/provider/SqliteLevelProvider.h"

namespace Data::DbProviders {

namespace fs = std::filesystem;
using Game::Levels::GameDifficulty;
using Game::Levels::SqliteLevelProvider;
using Sqlite::SqliteCommand;
using Sqlite::SqliteConnection;

namespace {

constexpr GameDifficulty Difficulties[] = {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard,
                                           GameDifficulty::Expert};

// Writes bytes to path and forces them to disk before returning, so the rename that
// follows can never publish a file whose content is still in flight.
void WriteDurably(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    int fd = -1;
    try {
        fd = Engine::SafeFile::CreateFresh(path, 0644);
    } catch (const Engine::StorageException& e) {
        throw std::system_error(EIO, std::generic_category(), e.what());
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "Cannot create " + path.string());
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         ::fsync(::fileno(file)) == 0;
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

bool ProcessAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

}  // namespace

// A game killed while unpacking leaves "levels.sqlite3.PID.new"; no later start would
// reuse that name, so one whose process is gone is removed here. A live game's is its own.
void LevelsDbProvider::RemoveStaleTemporaries(const fs::path& target) {
    std::error_code error;
    const std::string prefix = target.filename().string() + ".";
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".new") != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        if (ProcessAlive(std::stol(digits))) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

LevelsDbProvider::LevelsDbProvider(const fs::path& dataFolder)
    : LevelsDbProvider(dataFolder, [] { return Engine::Resources::LoadBytes(ResourceName); }) {}

LevelsDbProvider::LevelsDbProvider(const fs::path& dataFolder, const PackageLoader& loadPackage)
    : DbProviderBase(CreateConnectionFromPath(fs::path(dataFolder) / FileName, true)),
      _path(fs::absolute(fs::path(dataFolder) / FileName)) {
    RemoveStaleTemporaries(_path);
    std::error_code error;
    if (fs::exists(fs::symlink_status(_path, error))) {
        // Not a file SQLite could open without waiting (a FIFO) or at all (a link into a
        // loop): never opened, and the unpacked file is renamed over it (over the link
        // itself, not where it leads). The file holds nothing but the packaged levels.
        const auto status = fs::status(_path, error);
        if (error || !fs::is_regular_file(status)) {
            Engine::Log::Warning("The levels database {0} is not a regular file ({1}); unpacking it again", _path.string(),
                                 error ? error.message() : "a special file");
        } else {
            std::string problem = FindProblem(_path);
            if (problem.empty()) problem = FindUnplayableRow(_path);
            if (problem.empty()) return;
            Engine::Log::Warning("The levels database {0} cannot be used ({1}); unpacking it again", _path.string(), problem);
        }
    }
    if (!loadPackage) throw Engine::ArgumentNullException("loadPackage");
    const std::vector<std::uint8_t> bytes = Gzip::Decompress(loadPackage());
    try {
        Unpack(_path, bytes);
        _unpacked = true;
    } catch (const std::system_error& e) {
        // No room for the file (or no way to write it): the levels are no less playable.
        Engine::Log::Warning("The levels database {0} cannot be written ({1}); the levels are read from memory", _path.string(),
                             e.what());
        auto memory = std::make_unique<SqliteConnection>("Version=3;Uri=:memory:");
        memory->Open();
        memory->LoadImage(bytes, true);
        HoldInMemory(std::move(memory));
    }
}

std::string LevelsDbProvider::FindProblem(const fs::path& path) {
    try {
        SqliteConnection connection("Version=3;mode=ReadOnly;Uri=" + fs::absolute(path).string());
        connection.Open();
        // Damage inside pages that counting would pass over: a quick check reads every page
        // once (a few milliseconds for the shipped file; see the levels benchmark).
        SqliteCommand check(connection);
        check.SetCommandText("PRAGMA quick_check(3)");
        std::string verdict;
        auto reader = check.ExecuteReader();
        while (reader.Read()) verdict += (verdict.empty() ? "" : "; ") + reader.GetString(0);
        if (verdict != "ok") return "integrity check: " + verdict;
        for (const auto difficulty : Difficulties) {
            const std::string table(SqliteLevelProvider::GetTableName(difficulty));
            SqliteCommand command(connection);
            // Counting walks every page of the table, so a file cut short shows here.
            command.SetCommandText("SELECT COUNT(*) FROM (SELECT id, width, height, field_data FROM " + table + ")");
            if (command.ExecuteScalar().AsInt64() <= 0) return "table " + table + " holds no level";
        }
        return {};
    } catch (const Sqlite::SqliteException& e) {
        return e.what();
    }
}

// The quick check passes a file whose pages are sound but whose rows were changed: a level
// that cannot be played gave a blank game, so such a file is unpacked again. (Play passes
// over a bad row all the same, should the package itself hold one.)
std::string LevelsDbProvider::FindUnplayableRow(const fs::path& path) {
    try {
        SqliteConnection connection("Version=3;mode=ReadOnly;Uri=" + fs::absolute(path).string());
        connection.Open();
        for (const auto difficulty : Difficulties) {
            const std::string table(SqliteLevelProvider::GetTableName(difficulty));
            SqliteCommand command(connection);
            command.SetCommandText("SELECT id, width, height, field_data FROM " + table);
            auto reader = command.ExecuteReader();
            while (reader.Read()) {
                try {
                    SqliteLevelProvider::LevelFromRow(reader.GetInt32(0), difficulty, reader.GetInt32(1), reader.GetInt32(2),
                                                      reader.GetString(3));
                } catch (const Engine::FormatException& e) {
                    return "table " + table + ": " + e.what();
                } catch (const Engine::OverflowException& e) {
                    return "table " + table + ": " + e.what();
                }
            }
        }
        return {};
    } catch (const Sqlite::SqliteException& e) {
        return e.what();
    }
}

void LevelsDbProvider::Unpack(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    // The temporary name is the process's own, so two games starting at once never write
    // into each other's file; both then rename a complete copy of the same package.
    fs::path temp = target;
    temp += "." + std::to_string(::getpid()) + ".new";
    try {
        WriteDurably(temp, bytes);
        const std::string problem = FindProblem(temp);
        if (!problem.empty()) throw Engine::FormatException("The packaged levels database is not valid: " + problem);
        fs::rename(temp, target);
    } catch (...) {
        std::error_code error;
        fs::remove(temp, error);
        throw;
    }
}

}  // namespace Data::DbProviders
