#include "levels/db/SqliteDataReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/Exceptions.h"
#include "levels/db/SqliteException.h"

namespace Data::Sqlite {

namespace {

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "INTEGER";
        case SQLITE_FLOAT:
            return "REAL";
        case SQLITE_TEXT:
            return "TEXT";
        case SQLITE_BLOB:
            return "BLOB";
        default:
            return "NULL";
    }
}

}  // namespace

// _owner is declared before _statement, so it is already filled when get() runs.
SqliteDataReader::SqliteDataReader(std::shared_ptr<sqlite3_stmt> statement)
    : _owner(std::move(statement)), _statement(_owner.get()) {}

SqliteDataReader::~SqliteDataReader() {
    // Resetting releases the read lock the statement holds while it has rows left.
    if (_statement) sqlite3_reset(_statement);
}

SqliteDataReader::SqliteDataReader(SqliteDataReader&& other) noexcept
    : _owner(std::move(other._owner)), _statement(other._statement), _hasRow(other._hasRow), _done(other._done) {
    // Without this the moved-from reader's destructor would reset the statement while the new
    // reader is still on its rows.
    other._statement = nullptr;
}

bool SqliteDataReader::Read() {
    // Stepping a finished statement again would restart the query from its first row, so _done
    // blocks it.
    if (_done || !_statement) return false;
    const int rc = sqlite3_step(_statement);
    if (rc == SQLITE_ROW) {
        _hasRow = true;
        return true;
    }
    // Both flags change before the throw, so after an error the getters refuse and the next Read
    // returns false.
    _hasRow = false;
    _done = true;
    if (rc == SQLITE_DONE) return false;
    sqlite3* db = sqlite3_db_handle(_statement);
    throw SqliteException(std::string("Cannot read the rows: ") + sqlite3_errmsg(db), rc);
}

int SqliteDataReader::FieldCount() const { return _statement ? sqlite3_column_count(_statement) : 0; }

// Needs no current row, so names can be read before the first Read. SQLite returns a null name
// when it runs out of memory, which gives an empty string.
std::string SqliteDataReader::GetName(int ordinal) const {
    if (ordinal < 0 || ordinal >= FieldCount()) throw Engine::IndexOutOfRangeException();
    const char* name = sqlite3_column_name(_statement, ordinal);
    return name ? name : std::string();
}

void SqliteDataReader::RequireRow(int ordinal) const {
    if (!_hasRow) throw Engine::InvalidOperationException("No current row: call Read first");
    if (ordinal < 0 || ordinal >= FieldCount()) throw Engine::IndexOutOfRangeException();
}

void SqliteDataReader::RequireNumber(int ordinal) const {
    RequireRow(ordinal);
    // This is the type of the stored value, not the column's declared type. The text "12" is
    // refused, although SQLite would convert it to 12.
    const int type = sqlite3_column_type(_statement, ordinal);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        throw Engine::FormatException("Column '" + GetName(ordinal) + "' holds " + TypeName(type) + ", not a number");
}

bool SqliteDataReader::IsDBNull(int ordinal) const {
    RequireRow(ordinal);
    return sqlite3_column_type(_statement, ordinal) == SQLITE_NULL;
}

// A stored real is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
std::int64_t SqliteDataReader::GetInt64(int ordinal) const {
    RequireNumber(ordinal);
    if (sqlite3_column_type(_statement, ordinal) == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(_statement, ordinal);
        // The bounds are -2^63, which fits, and 2^63, which is one too large, hence >= and <.
        // Casting a double outside them is undefined behaviour. The negated form also catches NaN,
        // for which both comparisons are false.
        if (!(value >= -9.2233720368547758e18 && value < 9.2233720368547758e18))
            throw Engine::OverflowException("Column '" + GetName(ordinal) + "' does not fit a 64-bit integer");
        return static_cast<std::int64_t>(value);
    }
    return sqlite3_column_int64(_statement, ordinal);
}

int SqliteDataReader::GetInt32(int ordinal) const {
    const std::int64_t value = GetInt64(ordinal);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw Engine::OverflowException("Column '" + GetName(ordinal) + "' does not fit a 32-bit integer");
    return static_cast<int>(value);
}

double SqliteDataReader::GetDouble(int ordinal) const {
    RequireNumber(ordinal);
    return sqlite3_column_double(_statement, ordinal);
}

float SqliteDataReader::GetFloat(int ordinal) const { return static_cast<float>(GetDouble(ordinal)); }

// Numbers are accepted and come back as SQLite's text for them, so a stored 42 gives "42".
std::string SqliteDataReader::GetString(int ordinal) const {
    RequireRow(ordinal);
    const int type = sqlite3_column_type(_statement, ordinal);
    if (type == SQLITE_NULL) throw Engine::FormatException("Column '" + GetName(ordinal) + "' is NULL, not text");
    const auto* text = sqlite3_column_text(_statement, ordinal);
    // Asked after column_text, because that call may convert the value and so change its length.
    // Passing the length keeps zero bytes inside the text.
    const int length = sqlite3_column_bytes(_statement, ordinal);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

SqliteValue SqliteDataReader::GetValue(int ordinal) const {
    RequireRow(ordinal);
    switch (sqlite3_column_type(_statement, ordinal)) {
        case SQLITE_INTEGER:
            return SqliteValue(static_cast<std::int64_t>(sqlite3_column_int64(_statement, ordinal)));
        case SQLITE_FLOAT:
            return SqliteValue(sqlite3_column_double(_statement, ordinal));
        case SQLITE_TEXT:
            return SqliteValue(GetString(ordinal));
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(_statement, ordinal));
            const int length = sqlite3_column_bytes(_statement, ordinal);
            return SqliteValue(SqliteValue::Blob(bytes, bytes + length));
        }
        default:
            return SqliteValue();
    }
}

std::int64_t SqliteDataReader::GetBytesLength(int ordinal) const {
    RequireRow(ordinal);
    // NULL and an empty BLOB both give 0; IsDBNull tells them apart.
    if (sqlite3_column_type(_statement, ordinal) == SQLITE_NULL) return 0;
    sqlite3_column_blob(_statement, ordinal);  // the length counts bytes only after a blob read
    return sqlite3_column_bytes(_statement, ordinal);
}

// With a 600-byte value and a 256-byte buffer, offsets 0, 256 and 512 return 256, 256 and 88
// bytes, and offset 600 returns 0.
std::int64_t SqliteDataReader::GetBytes(int ordinal, std::int64_t dataOffset, std::span<std::uint8_t> buffer) const {
    RequireRow(ordinal);
    if (dataOffset < 0) throw Engine::ArgumentOutOfRangeException("dataOffset");
    if (sqlite3_column_type(_statement, ordinal) == SQLITE_NULL) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(_statement, ordinal));
    const std::int64_t length = sqlite3_column_bytes(_statement, ordinal);
    if (dataOffset >= length) return 0;
    const std::int64_t count = std::min<std::int64_t>(length - dataOffset, static_cast<std::int64_t>(buffer.size()));
    std::memcpy(buffer.data(), bytes + dataOffset, static_cast<std::size_t>(count));
    return count;
}

std::vector<std::uint8_t> SqliteDataReader::GetAllBytes(int ordinal) const {
    std::vector<std::uint8_t> result;
    GetAllBytes(ordinal, result);
    return result;
}

// Appends without clearing result, so a NULL column leaves it as it was. A 512-byte value takes
// three reads, the last of which returns 0 and ends the loop.
std::vector<std::uint8_t>& SqliteDataReader::GetAllBytes(int ordinal, std::vector<std::uint8_t>& result) const {
    std::uint8_t chunk[BlobChunkSize];
    std::int64_t offset = 0;
    for (;;) {
        const std::int64_t read = GetBytes(ordinal, offset, chunk);
        if (read <= 0) break;
        result.insert(result.end(), chunk, chunk + read);
        offset += read;
    }
    return result;
}

}  // namespace Data::Sqlite
