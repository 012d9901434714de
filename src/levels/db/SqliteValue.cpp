/*
 * Reads the stored variant back as a number, text or bytes, throwing when the kind does not fit.
 * NULL counts as 0 for numbers but is refused as text or BLOB.
 */
#include "levels/db/SqliteValue.h"

#include "engine/core/Exceptions.h"

namespace Data::Sqlite {

std::int64_t SqliteValue::AsInt64() const {
    if (IsNull()) return 0;
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return *integer;
    // The fraction is cut off toward zero, so 2.9 gives 2.
    if (const auto* real = std::get_if<double>(&_value)) return static_cast<std::int64_t>(*real);
    throw Engine::InvalidOperationException("The SQLite value is not a number");
}

double SqliteValue::AsDouble() const {
    if (IsNull()) return 0.0;
    if (const auto* real = std::get_if<double>(&_value)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*integer);
    throw Engine::InvalidOperationException("The SQLite value is not a number");
}

// The reference points into this value and ends with it.
const std::string& SqliteValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    throw Engine::InvalidOperationException("The SQLite value is not text");
}

// The span owns nothing: it lasts as long as this value's vector, or as the caller's buffer for a
// view.
SqliteValue::BlobSpan SqliteValue::AsBlob() const {
    if (const auto* blob = std::get_if<Blob>(&_value)) return *blob;
    if (const auto* view = std::get_if<BlobSpan>(&_value)) return *view;
    throw Engine::InvalidOperationException("The SQLite value is not a BLOB");
}

}  // namespace Data::Sqlite
