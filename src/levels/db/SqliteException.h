#pragma once

// An error reported by the SQLite library: the result code and SQLite's own message,
// with what we were doing when it happened ("Cannot open database '/x/y': unable to open
// database file"). Callers that must tell a corrupt file from a busy one test the code.

#include <stdexcept>
#include <string>

namespace Data::Sqlite {

class SqliteException : public std::runtime_error {
public:
    SqliteException(const std::string& message, int resultCode);

    // The primary SQLite result code (SQLITE_BUSY, SQLITE_CORRUPT, ...).
    int ResultCode() const noexcept { return _resultCode; }

    // The file is damaged or is not a database at all.
    bool IsCorruption() const noexcept;
    // Another connection holds a lock that did not clear within the busy timeout.
    bool IsBusy() const noexcept;
    // The disk (or the file system's quota) has no room for the write.
    bool IsDiskFull() const noexcept;
    // A read or write of the file failed (SQLITE_IOERR or one of its extended codes).
    bool IsIoError() const noexcept;
    // The SQL does not fit what the file holds: no such table or column, a column already
    // there, a constraint or a type it breaks.
    bool IsSchemaMismatch() const noexcept;
    // SQLite's own short English description of the result code ("database is locked").
    std::string CodeDescription() const;

private:
    int _resultCode;
};

}  // namespace Data::Sqlite
