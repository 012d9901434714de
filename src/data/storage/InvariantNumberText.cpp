#include "data/storage/InvariantNumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/core/FloatChars.h"

namespace Data {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

[[noreturn]] void ThrowFormat(std::string_view text, const char* what) {
    throw Engine::FormatException("\"" + std::string(text) + "\" is not " + what);
}

[[noreturn]] void ThrowOverflow(std::string_view text, const char* what) {
    throw Engine::OverflowException("\"" + std::string(text) + "\" is outside the range of " + what);
}

template <class T>
T ParseInteger(std::string_view original, const char* what) {
    std::string_view text = Trim(original);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') ThrowFormat(original, what);
    }
    if (text.empty()) ThrowFormat(original, what);
    bool negativeZero = false;
    if constexpr (std::is_unsigned_v<T>) {
        // "-0" is a valid unsigned number; any other negative one overflows.
        if (text.front() == '-') {
            const std::string_view digits = text.substr(1);
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) ThrowFormat(original, what);
            if (digits.find_first_not_of('0') != std::string_view::npos) ThrowOverflow(original, what);
            negativeZero = true;
        }
    }
    if (negativeZero) return 0;
    if (text.front() == '+' || text.front() == '-') {
        if (text.size() < 2 || text[1] < '0' || text[1] > '9') ThrowFormat(original, what);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) ThrowFormat(original, what);
    if (error == std::errc::result_out_of_range) ThrowOverflow(original, what);
    if (error != std::errc()) ThrowFormat(original, what);
    return value;
}

}  // namespace

std::string InvariantNumberText::FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = Engine::GeneralDigits(value, 17);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string InvariantNumberText::FormatInt64(std::int64_t value) { return std::to_string(value); }

std::string InvariantNumberText::FormatUInt64(std::uint64_t value) { return std::to_string(value); }

double InvariantNumberText::ParseDouble(std::string_view original) {
    constexpr const char* what = "a 64-bit floating-point number";
    std::string_view text = Trim(original);
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // from_chars would take "inf" and "nan" spellings that the stored form never has.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) ThrowFormat(original, what);
    if (text.front() == '+') ThrowFormat(original, what);
    double value = 0;
    const auto [end, error] = Engine::FloatFromChars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) ThrowFormat(original, what);
    if (error == std::errc::result_out_of_range) {
        // Underflow to zero is fine; a magnitude past the largest double overflows.
        const auto mantissaEnd = text.find_first_of("eE");
        const auto exponent = mantissaEnd == std::string_view::npos ? std::string_view{} : text.substr(mantissaEnd + 1);
        if (!exponent.empty() && exponent.front() == '-') return text.front() == '-' ? -0.0 : 0.0;
        ThrowOverflow(original, what);
    }
    if (error != std::errc()) ThrowFormat(original, what);
    return value;
}

std::int64_t InvariantNumberText::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text, "a 64-bit signed integer");
}

std::uint64_t InvariantNumberText::ParseUInt64(std::string_view text) {
    return ParseInteger<std::uint64_t>(text, "a 64-bit unsigned integer");
}

}  // namespace Data
