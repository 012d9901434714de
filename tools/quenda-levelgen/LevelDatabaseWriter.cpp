#include "LevelDatabaseWriter.h"

#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Tools::LevelGen {

namespace {

// Stays in the target's folder so that the later rename does not cross file systems. The process
// id keeps concurrent runs apart: levels.gz in process 812 becomes levels.gz.tmp-812.
std::filesystem::path TempName(const std::filesystem::path& target) {
    return target.parent_path() / (target.filename().string() + ".tmp-" + std::to_string(getpid()));
}

// Renames the finished temporary file over the target, or removes it when the work failed.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) : _target(target), _temp(TempName(target)) {
        // A file left by an earlier process with the same id would otherwise be opened as an
        // existing database, and CREATE TABLE would fail on its tables.
        std::error_code ignored;
        std::filesystem::remove(_temp, ignored);
    }
    ~TempFile() {
        if (!_committed) {
            std::error_code ignored;
            std::filesystem::remove(_temp, ignored);
        }
    }
    const std::filesystem::path& Path() const { return _temp; }
    void Commit() {
        std::error_code ec;
        std::filesystem::rename(_temp, _target, ec);
        if (ec) throw WriteError("Cannot replace " + _target.string() + ": " + ec.message());
        // Reached only after a successful rename; when Commit throws, the flag stays false and the
        // destructor removes the temporary file.
        _committed = true;
    }

private:
    std::filesystem::path _target;
    std::filesystem::path _temp;
    bool _committed = false;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file) : _file(file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            Fail("Cannot create");
    }
    ~Database() { sqlite3_close(_db); }
    void Exec(const std::string& sql) {
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail("Cannot write");
    }
    sqlite3* Handle() { return _db; }
    [[noreturn]] void Fail(const std::string& what) {
        // SQLite leaves the handle null when it cannot allocate the connection, and then there is
        // no connection to ask for a message.
        throw WriteError(what + " " + _file.string() + ": " + (_db ? sqlite3_errmsg(_db) : "out of memory"));
    }

private:
    std::filesystem::path _file;
    sqlite3* _db = nullptr;
};

}  // namespace

std::string LevelDatabaseWriter::FieldDataText(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The comma goes before every number but the first, so 3, 1, 2 gives "3,1,2" and an empty
        // list gives an empty text.
        if (i) text.push_back(',');
        text += std::to_string(numbers[i]);
    }
    return text;
}

void LevelDatabaseWriter::CheckWritable(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) throw WriteError("Output folder " + folder.string() + " does not exist");
    const auto probe = TempName(folder / ".quenda-levelgen-probe");
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) throw WriteError("Cannot write to output folder " + folder.string() + ": " + std::strerror(errno));
    std::fclose(f);
    std::filesystem::remove(probe, ec);
}

void LevelDatabaseWriter::CheckOutputs(const std::filesystem::path& database, const std::filesystem::path& gzip) {
    const auto folderOf = [](const std::filesystem::path& file) {
        // A bare name such as levels.gz has an empty parent path, which the folder check would
        // reject, so it is taken as the current folder.
        return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    };
    CheckWritable(folderOf(database));
    CheckWritable(folderOf(gzip));
    std::error_code ec;
    for (const auto* target : {&database, &gzip})
        if (std::filesystem::is_directory(*target, ec))
            throw WriteError("Cannot write " + target->string() + ": " + std::strerror(EISDIR));
    // The path comparison also works for files that do not exist yet; equivalent adds the case of
    // two names for one existing file, such as hard links.
    const auto same = std::filesystem::weakly_canonical(database, ec) == std::filesystem::weakly_canonical(gzip, ec) ||
                      std::filesystem::equivalent(database, gzip, ec);
    if (same) throw WriteError("--gzip names the database itself (" + gzip.string() + "); give it a file of its own");
}

void LevelDatabaseWriter::WriteBoth(const std::filesystem::path& database, const std::filesystem::path& gzip,
                                    const std::vector<LevelTable>& tables) {
    CheckOutputs(database, gzip);
    const std::filesystem::path staged = TempName(database.parent_path() / (database.filename().string() + ".staged"));
    // After a successful rename the path no longer exists and the removal does nothing, so the
    // same guard serves success and failure.
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } cleanup{staged};
    // Both files finished under temporary names before either target changes.
    WriteDatabase(staged, tables);
    const std::filesystem::path stagedGzip = TempName(gzip.parent_path() / (gzip.filename().string() + ".staged"));
    Cleanup cleanupGzip{stagedGzip};
    // Reads the staged database, not the target, so the gzip matches the new contents while the
    // old file is still in place.
    WriteGzip(staged, stagedGzip);

    std::error_code ec;
    const std::filesystem::path previous = TempName(database.parent_path() / (database.filename().string() + ".previous"));
    Cleanup cleanupPrevious{previous};
    const bool hadDatabase = std::filesystem::exists(database, ec);
    if (hadDatabase) {
        std::filesystem::rename(database, previous, ec);
        if (ec) throw WriteError("Cannot replace " + database.string() + ": " + ec.message());
    }
    std::filesystem::rename(staged, database, ec);
    // Runs only if the database rename worked; otherwise ec keeps that first error, and the single
    // check below covers both steps.
    if (!ec) std::filesystem::rename(stagedGzip, gzip, ec);
    if (ec) {
        const std::string reason = ec.message();
        // Neither: the old database goes back, the new one is dropped.
        std::error_code ignored;
        if (hadDatabase) std::filesystem::rename(previous, database, ignored);
        else std::filesystem::remove(database, ignored);
        throw WriteError("Cannot replace " + gzip.string() + ": " + reason + "; nothing was changed");
    }
}

void LevelDatabaseWriter::WriteDatabase(const std::filesystem::path& target, const std::vector<LevelTable>& tables) {
    TempFile temp(target);
    {
        // The inner block closes the connection before Commit renames the file.
        Database db(temp.Path());
        // No rollback journal is needed, because a failed run discards the whole temporary file.
        db.Exec("PRAGMA journal_mode=OFF");
        // One transaction around all inserts spares a separate commit for every row.
        db.Exec("BEGIN");
        for (const auto& table : tables) {
            // Table names come from the fixed list of difficulties, never from input.
            db.Exec("CREATE TABLE " + table.name +
                    " (id INTEGER PRIMARY KEY, width INTEGER NOT NULL, height INTEGER NOT NULL, "
                    "field_data TEXT NOT NULL)");
            sqlite3_stmt* stmt = nullptr;
            const std::string sql = "INSERT INTO " + table.name + " (id, width, height, field_data) VALUES (?, ?, ?, ?)";
            if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) db.Fail("Cannot write");
            // Ids start again at 1 in each table and follow the order of rows, so reordering the
            // rows changes the ids.
            int id = 0;
            for (const auto& row : table.rows) {
                const std::string text = FieldDataText(row.numbers);
                sqlite3_bind_int(stmt, 1, ++id);
                sqlite3_bind_int(stmt, 2, row.width);
                sqlite3_bind_int(stmt, 3, row.height);
                sqlite3_bind_text(stmt, 4, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                if (sqlite3_step(stmt) != SQLITE_DONE) {
                    // The statement is finalized before the throw, since sqlite3_close refuses to
                    // close a connection that still has one.
                    sqlite3_finalize(stmt);
                    db.Fail("Cannot write");
                }
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
        }
        db.Exec("COMMIT");
        // SQLite does not allow VACUUM inside a transaction, so it has to follow the COMMIT.
        db.Exec("VACUUM");
    }
    temp.Commit();
}

void LevelDatabaseWriter::WriteGzip(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw WriteError("Cannot read " + source.string() + ": " + std::strerror(errno));
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    z_stream zs{};
    // 15 + 16: a gzip wrapper; no file name or time in the header, so the bytes depend
    // only on the database.
    if (deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw WriteError("Cannot compress " + source.string());
    // deflateBound gives an upper limit for the compressed size, so a single deflate call with
    // Z_FINISH can complete the stream. It needs the initialised stream, hence its place after
    // deflateInit2.
    std::string out(deflateBound(&zs, data.size()), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    // Cuts the buffer from the upper limit to the bytes really produced, reading the count before
    // the stream is released.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    // With Z_FINISH, only Z_STREAM_END means that the whole input was compressed and the trailer
    // written.
    if (rc != Z_STREAM_END) throw WriteError("Cannot compress " + source.string());

    TempFile temp(target);
    {
        std::FILE* file = std::fopen(temp.Path().c_str(), "wb");
        if (!file) throw WriteError("Cannot create " + temp.Path().string() + ": " + std::strerror(errno));
        // The flush belongs to the test because fwrite may only have filled the buffer, and a full
        // disk can show up as late as here.
        const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size() && std::fflush(file) == 0;
        // Saved at once, because fclose may overwrite errno.
        const int error = errno;
        // fclose stands first so that the file is closed even when writing failed. The message
        // uses the saved error for a failed write and the fresh errno for a failed close.
        if (std::fclose(file) != 0 || !written)
            throw WriteError("Cannot write " + temp.Path().string() + ": " + std::strerror(written ? errno : error));
    }
    temp.Commit();
}

}  // namespace Tools::LevelGen
