#pragma once

// One connection to an SQLite file, described by a connection string of the form
// "Version=3;Uri=/abs/path/file.sqlite3" (read and write) or
// "Version=3;mode=ReadOnly;Uri=/abs/path/file.sqlite3" (read only); everything after
// "Uri=" is the path, so a path may contain ';'. "Locking=Exclusive" before it makes the
// connection hold the file's lock until it closes, which lets a database in WAL mode keep
// its log index in memory rather than in a "-shm" file beside it. The connection is cheap to keep closed:
// the database providers open it for each operation and close it afterwards.
//
//     SqliteConnection con("Version=3;mode=ReadOnly;Uri=" + path.string());
//     con.Open();  ...  con.Close();
//
// Opening never creates the file (the providers create their files themselves, so a file
// that vanished is an error rather than a silently empty database), and sets a busy
// timeout so that a second running game waits for the other's lock instead of failing.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

struct sqlite3;

namespace Data::Sqlite {

class SqliteConnection {
public:
    // How long an operation waits for another connection's lock before SQLITE_BUSY.
    static constexpr int BusyTimeoutMilliseconds = 5000;

    // Throws ArgumentException (parameter "connectionString") when the string has no
    // "Uri=" part, an empty path, or a Version or mode it does not know.
    explicit SqliteConnection(const std::string& connectionString);
    ~SqliteConnection();

    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file unless already open. SqliteException when it cannot be opened.
    void Open();
    // Closes the file; does nothing when closed.
    void Close();
    bool IsOpen() const noexcept { return _db != nullptr; }

    const std::string& ConnectionString() const noexcept { return _connectionString; }
    const std::filesystem::path& Path() const noexcept { return _path; }
    bool ReadOnly() const noexcept { return _readOnly; }

    // Makes the open connection's database a copy of image, the bytes of a whole database
    // file (a connection to ":memory:" that then lives only in memory, until it closes).
    // SqliteException when the bytes are not a database SQLite can load.
    void LoadImage(std::span<const std::uint8_t> image, bool readOnly);
    // Copies this open connection's database whole into destination's (SQLite's backup),
    // replacing what destination held. SqliteException when it cannot.
    void CopyTo(SqliteConnection& destination) const;

    // The open handle, for the command and transaction classes. InvalidOperationException
    // when the connection is closed.
    sqlite3* Handle() const;

private:
    std::string _connectionString;
    std::filesystem::path _path;
    bool _readOnly = false;
    bool _exclusive = false;
    sqlite3* _db = nullptr;
};

}  // namespace Data::Sqlite
