#pragma once

// The culture-invariant text forms of the numbers that the preference store keeps as
// strings: 64-bit floats as round-trip text with 17 significant digits (exponent form
// where that format picks it, "E+20"/"E-05"), 64-bit integers as plain decimal digits.
// The forms never depend on the machine's locale.
//
//     InvariantNumberText::FormatDouble(0.1)            -> "0.10000000000000001"
//     InvariantNumberText::ParseUInt64("18446744073709551615")

#include <cstdint>
#include <string>
#include <string_view>

namespace Data {

class InvariantNumberText {
public:
    InvariantNumberText() = delete;

    // 17 significant digits, trailing zeros dropped; "NaN", "Infinity", "-Infinity".
    static std::string FormatDouble(double value);
    static std::string FormatInt64(std::int64_t value);
    static std::string FormatUInt64(std::uint64_t value);

    // Surrounding blanks and a leading '+' are accepted. Text that is not such a number
    // throws FormatException naming it; a number outside the type's range throws
    // OverflowException.
    static double ParseDouble(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);
    static std::uint64_t ParseUInt64(std::string_view text);
};

}  // namespace Data
