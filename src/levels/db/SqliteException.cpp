#include "levels/db/SqliteException.h"

#include <sqlite3.h>

namespace Data::Sqlite {

SqliteException::SqliteException(const std::string& message, int resultCode)
    : std::runtime_error(message), _resultCode(resultCode & 0xff) {}

bool SqliteException::IsCorruption() const noexcept { return _resultCode == SQLITE_CORRUPT || _resultCode == SQLITE_NOTADB; }

bool SqliteException::IsBusy() const noexcept { return _resultCode == SQLITE_BUSY || _resultCode == SQLITE_LOCKED; }

bool SqliteException::IsDiskFull() const noexcept { return _resultCode == SQLITE_FULL; }

bool SqliteException::IsIoError() const noexcept { return (_resultCode & 0xFF) == SQLITE_IOERR; }

bool SqliteException::IsSchemaMismatch() const noexcept {
    const int primary = _resultCode & 0xFF;
    return primary == SQLITE_ERROR || primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_SCHEMA;
}

std::string SqliteException::CodeDescription() const { return sqlite3_errstr(_resultCode); }

}  // namespace Data::Sqlite
