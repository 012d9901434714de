#pragma once

// One SQLite value: NULL, a 64-bit integer, a double, text or a BLOB. Parameters are
// bound from it and ExecuteScalar returns it. A BLOB is either owned or a view of the
// caller's buffer; the view lets a hot path bind a reused buffer without copying it, so
// the buffer must outlive the command's execution.
//
//     command.AddParameter("@id", 7);
//     command.AddParameter("@data", Data::Sqlite::SqliteValue::BlobView(buffer));
//     if (command.ExecuteScalar().AsInt64() == 1) ...

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Data::Sqlite {

class SqliteValue {
public:
    using Blob = std::vector<std::uint8_t>;
    using BlobSpan = std::span<const std::uint8_t>;

    SqliteValue() = default;
    SqliteValue(std::nullptr_t) {}
    SqliteValue(bool value) : _value(static_cast<std::int64_t>(value ? 1 : 0)) {}
    SqliteValue(int value) : _value(static_cast<std::int64_t>(value)) {}
    SqliteValue(std::int64_t value) : _value(value) {}
    SqliteValue(float value) : _value(static_cast<double>(value)) {}
    SqliteValue(double value) : _value(value) {}
    SqliteValue(std::string value) : _value(std::move(value)) {}
    SqliteValue(std::string_view value) : _value(std::string(value)) {}
    SqliteValue(const char* value) : _value(std::string(value)) {}
    SqliteValue(Blob value) : _value(std::move(value)) {}

    static SqliteValue BlobView(BlobSpan bytes) {
        SqliteValue value;
        value._value = bytes;
        return value;
    }

    bool IsNull() const noexcept { return std::holds_alternative<std::monostate>(_value); }
    bool IsInteger() const noexcept { return std::holds_alternative<std::int64_t>(_value); }
    bool IsReal() const noexcept { return std::holds_alternative<double>(_value); }
    bool IsText() const noexcept { return std::holds_alternative<std::string>(_value); }
    bool IsBlob() const noexcept { return std::holds_alternative<Blob>(_value) || std::holds_alternative<BlobSpan>(_value); }

    // Numeric reads convert between integer and real as SQLite does; NULL reads as 0.
    // Text and BLOB values are not numbers: InvalidOperationException.
    std::int64_t AsInt64() const;
    double AsDouble() const;
    // Text as stored; InvalidOperationException for any other kind.
    const std::string& AsText() const;
    // The bytes of a BLOB, owned or viewed; InvalidOperationException for any other kind.
    BlobSpan AsBlob() const;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob, BlobSpan> _value;
};

}  // namespace Data::Sqlite
