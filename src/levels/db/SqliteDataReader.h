#pragma once

// Forward-only reader over the rows of one executed command. Read() moves to the next
// row; the getters read a column of the current row by ordinal. Typed getters refuse a
// value of another kind (a NULL, or text where a number is expected) with an error naming
// the column, so a damaged row is reported instead of read as zero.
//
//     auto reader = command.ExecuteReader();
//     while (reader.Read()) ids.push_back(reader.GetInt32(0));
//
// The reader shares the command's compiled statement, so it stays safe to use after the
// command's text changes; executing the same command again restarts the statement under
// it, so keep one reader per command at a time.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "levels/db/SqliteValue.h"

struct sqlite3_stmt;

namespace Data::Sqlite {

class SqliteDataReader {
public:
    // The size of the pieces GetAllBytes reads a BLOB in.
    static constexpr int BlobChunkSize = 256;

    explicit SqliteDataReader(std::shared_ptr<sqlite3_stmt> statement);
    ~SqliteDataReader();

    SqliteDataReader(SqliteDataReader&& other) noexcept;
    SqliteDataReader& operator=(SqliteDataReader&&) = delete;
    SqliteDataReader(const SqliteDataReader&) = delete;
    SqliteDataReader& operator=(const SqliteDataReader&) = delete;

    // Advances to the next row; false once the rows are exhausted (and stays false).
    bool Read();

    int FieldCount() const;
    std::string GetName(int ordinal) const;
    bool IsDBNull(int ordinal) const;

    std::int64_t GetInt64(int ordinal) const;
    // OverflowException when the stored integer does not fit 32 bits.
    int GetInt32(int ordinal) const;
    double GetDouble(int ordinal) const;
    float GetFloat(int ordinal) const;
    std::string GetString(int ordinal) const;
    // Any kind of value, as stored.
    SqliteValue GetValue(int ordinal) const;

    // The length of the column's value in bytes (a BLOB's, or a text's in UTF-8).
    std::int64_t GetBytesLength(int ordinal) const;
    // Copies up to buffer.size() bytes of the column's BLOB (or text), starting at
    // dataOffset, into buffer; returns how many were copied (0 at or past the end).
    std::int64_t GetBytes(int ordinal, std::int64_t dataOffset, std::span<std::uint8_t> buffer) const;

    // The whole BLOB of the column, read in chunks of BlobChunkSize bytes until a read
    // returns nothing; the second form appends to result and returns it.
    std::vector<std::uint8_t> GetAllBytes(int ordinal) const;
    std::vector<std::uint8_t>& GetAllBytes(int ordinal, std::vector<std::uint8_t>& result) const;

private:
    void RequireRow(int ordinal) const;
    void RequireNumber(int ordinal) const;

    std::shared_ptr<sqlite3_stmt> _owner;
    sqlite3_stmt* _statement;
    bool _hasRow = false;
    bool _done = false;
};

}  // namespace Data::Sqlite
