#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/core/FloatChars.h"

namespace Engine {
namespace {

// Limits that keep a hostile format string from asking for absurd allocations.
constexpr std::size_t kMaxIndex = 1'000'000;
constexpr std::size_t kMaxPadding = 100;
// A padded double is rounded from this many significant digits, so that 2.5 reads as
// the midpoint it is written as; a float carries 7.
constexpr int kDoubleDigits = 15;
// A float widened to double carries noise after its seventh digit: 0.1f becomes 0.100000001...,
// and seven digits bring it back to 0.1.
constexpr int kFloatDigits = 7;

// pos is a zero-based offset into format. Errors inside an item mostly give the offset of its '{',
// not of the character that failed.
[[noreturn]] void Malformed(std::string_view format, std::size_t pos, std::string_view reason) {
    std::string message = "Format string \"";
    message.append(format);
    message.append("\" is malformed at position ");
    message.append(std::to_string(pos));
    message.append(": ");
    message.append(reason);
    throw FormatException(message);
}

// A number as decimal digits: value = 0.digits * 10^exponent. digits has no leading or
// trailing zeros; zero is an empty digit string.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the digit-string rule after an edit. Dropping a leading zero lowers the exponent by
// one, while trailing zeros go without a change because the point stands before the first digit:
// "00120" with exponent 3 becomes "12" with exponent 1, still 1.2. An all-zero string becomes the
// empty zero with exponent 0; the sign flag is left alone.
void Trim(Decimal& d) {
    std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    d.digits.erase(0, first);
    d.exponent -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// The digit count is the exponent: 1200 gives "1200" with exponent 4, which Trim shortens to "12"
// with exponent 4.
Decimal FromUnsigned(std::uint64_t v, bool negative) {
    Decimal d;
    d.negative = negative;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    d.digits.assign(buf, res.ptr);
    d.exponent = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

Decimal FromSigned(std::int64_t v) {
    // Negate in unsigned arithmetic so INT64_MIN does not overflow.
    std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    // The sign comes from v itself, as the magnitude no longer carries it.
    return FromUnsigned(magnitude, v < 0);
}

// Parses the output of "%.*e" or to_chars scientific: d[.ddd]e[+-]xx.
Decimal FromScientific(std::string_view text, bool negative) {
    // The text must contain an exponent and no sign in front. "1.25e+02" gives the digits "125"
    // and exponent 3, one more than written, because the point moves from after the first digit to
    // before it.
    Decimal d;
    d.negative = negative;
    std::size_t e = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e);
    // Picking out digits alone also skips the decimal point in whatever form the C locale makes
    // snprintf write it.
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') d.digits.push_back(c);
    }
    int exp = 0;
    std::string_view expText = text.substr(e + 1);
    // std::from_chars reads a '-' but not a '+'.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exp);
    d.exponent = exp + 1;
    Trim(d);
    return d;
}

// The value with `digits` significant digits, correctly rounded.
Decimal FromFloating(double v, int digits) {
    char buf[64];
    // "%e" prints one digit before the point, hence digits - 1 after it. For 0.1 + 0.2 and 15
    // digits this prints 3.00000000000000e-01, which trims to the single digit "3". The sign is
    // taken separately with signbit, so a negative zero keeps its flag.
    int n = std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(v));
    return FromScientific(std::string_view(buf, static_cast<std::size_t>(n)), std::signbit(v));
}

// The shortest digits that read back as the same float, so 0.1f shows as 0.1.
Decimal FromFloatShortest(float v) { return FromScientific(ShortestScientific(std::fabs(v)), std::signbit(v)); }

// The shortest digits that read back as the same double.
Decimal FromDoubleShortest(double v) { return FromScientific(ShortestScientific(std::fabs(v)), std::signbit(v)); }

// Keeps `fraction` digits after the point, rounding the midpoint away from zero.
void RoundFraction(Decimal& d, int fraction) {
    if (d.IsZero()) return;
    // keep is how many leading digits survive. For 2.675 (digits "2675", exponent 1) and two
    // fraction digits it is 3, so the '5' at index 3 decides and the result is 2.68. A negative
    // fraction is allowed and rounds to tens, hundreds and so on.
    long keep = static_cast<long>(d.exponent) + fraction;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The first digit lies at least two places past the last one kept, so the value is below half
    // a unit and cannot round up.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // keep may be 0 here: 0.005 to two places has its first digit as the deciding one, loses all
    // its digits, and the carry below makes it 0.01.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        // The carry ran out of the front. 9.99 to one place goes from "99" through "00" to "100",
        // and the exponent rises from 1 to 2, giving 10.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    // Carried nines have become trailing zeros, and a value rounded down to nothing has to become
    // a proper zero.
    Trim(d);
}

// Returns an empty string for values below 1, so callers decide whether a "0" is shown. Zeros that
// Trim removed are put back: "12" with exponent 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
    if (d.exponent <= 0) return {};
    std::string out = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.exponent)));
    out.append(static_cast<std::size_t>(d.exponent) - out.size(), '0');
    return out;
}

// Cuts without rounding, so the value must be rounded first. Positions outside the stored digits
// read as '0': for 0.05 (digits "5", exponent -1) the first place is at position -1 and gives '0',
// the second gives '5'.
std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        long pos = static_cast<long>(d.exponent) + i;
        out.push_back(pos >= 0 && pos < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(pos)] : '0');
    }
    return out;
}

// Fixed notation with `fraction` digits (the value already rounded to them).
std::string Fixed(const Decimal& d, int fraction) {
    std::string out = IntegerDigits(d);
    if (out.empty()) out = "0";
    if (fraction > 0) {
        out.push_back('.');
        out.append(FractionDigits(d, fraction));
    }
    return out;
}

// minDigits counts the digits alone, without letter or sign: 5 with three digits gives "E+005".
std::string ExponentText(int exponent, char letter, bool plusSign, int minDigits) {
    std::string out(1, letter);
    if (exponent < 0) {
        out.push_back('-');
    } else if (plusSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out.append(digits);
    return out;
}

// Scientific notation with `fraction` digits after the point (value already rounded to
// fraction + 1 significant digits), or as many as there are when fraction < 0.
std::string Scientific(const Decimal& d, int fraction, char letter, int minExponentDigits) {
    std::string out;
    if (d.IsZero()) {
        out = "0";
        if (fraction > 0) out.append(".").append(static_cast<std::size_t>(fraction), '0');
        return out + ExponentText(0, letter, true, minExponentDigits);
    }
    out.push_back(d.digits[0]);
    std::string rest = d.digits.substr(1);
    if (fraction >= 0 && static_cast<int>(rest.size()) < fraction)
        rest.append(static_cast<std::size_t>(fraction) - rest.size(), '0');
    if (!rest.empty()) out.append(".").append(rest);
    return out + ExponentText(d.exponent - 1, letter, true, minExponentDigits);
}

// General notation: fixed unless the exponent is -5 or lower or reaches `limit`.
std::string General(const Decimal& d, int limit, char letter) {
    if (d.IsZero()) return "0";
    int exponent = d.exponent - 1;
    if (exponent <= -5 || exponent >= limit) return Scientific(d, -1, letter, 2);
    int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return Fixed(d, fraction);
}

// Must run after rounding: -0.001 with "F2" has become zero by then and shows as "0.00", without a
// minus.
std::string WithSign(const Decimal& d, std::string body) {
    if (d.negative && !d.IsZero()) body.insert(body.begin(), '-');
    return body;
}

std::string SpecialDouble(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// The one specifier the texts and the code use: zeros, padding the whole number (a
// fraction rounded away from zero at the midpoint) to at least that many digits, as the
// clock ("{0:00}:{1:00}") and the dates ("{0:0000}-{1:00}") do.
bool IsZeroPadding(std::string_view spec) {
    return spec.size() <= kMaxPadding && spec.find_first_not_of('0') == std::string_view::npos;
}

std::string ZeroPadded(Decimal d, std::size_t width) {
    RoundFraction(d, 0);
    std::string digits = IntegerDigits(d);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return WithSign(d, std::move(digits));
}

struct ValueFormatter {
    std::string_view spec;

    std::string operator()(std::int64_t v) const { return Number(FromSigned(v)); }
    std::string operator()(std::uint64_t v) const { return Number(FromUnsigned(v, false)); }
    std::string operator()(double v) const { return Floating(v, FromDoubleShortest(v), kDoubleDigits); }
    std::string operator()(float v) const { return Floating(v, FromFloatShortest(v), kFloatDigits); }
    // Text has nothing to pad.
    std::string operator()(std::string_view v) const { return std::string(v); }

    std::string Number(const Decimal& d) const {
        if (spec.empty()) return WithSign(d, d.IsZero() ? "0" : IntegerDigits(d));
        return ZeroPadded(d, spec.size());
    }

    // Without a specifier a number shows its shortest round-trip text; `digits` is the
    // precision the type carries.
    std::string Floating(double v, const Decimal& shortest, int digits) const {
        if (!std::isfinite(v)) return SpecialDouble(v);
        if (spec.empty()) return WithSign(shortest, General(shortest, digits, 'E'));
        return ZeroPadded(FromFloating(v, digits), spec.size());
    }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The common case, a whole number without specifier, written straight into the output.
bool AppendPlainInteger(std::string& out, const FormatArg::Value& value) {
    // The longest values, the lowest int64 and the highest uint64, take 20 characters each.
    char buf[24];
    std::to_chars_result res;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        res = std::to_chars(buf, buf + sizeof buf, *i);
    } else if (const auto* u = std::get_if<std::uint64_t>(&value)) {
        res = std::to_chars(buf, buf + sizeof buf, *u);
    } else {
        return false;
    }
    out.append(buf, res.ptr);
    return true;
}

void AppendItem(std::string& result, const FormatArg::Value& value, std::string_view spec) {
    if (spec.empty()) {
        if (AppendPlainInteger(result, value)) return;
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            result.append(*text);
            return;
        }
    }
    result.append(std::visit(ValueFormatter{spec}, value));
}

void FormatInto(std::string& result, std::string_view format, std::span<const FormatArg> args) {
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                result.push_back('}');
                i += 2;
                continue;
            }
            Malformed(format, i, "a '}' without its '{' (write \"}}\" for a literal brace)");
        }
        if (c != '{') {
            // A plain scan: find_first_of calls memchr once per character here.
            std::size_t next = i;
            while (next < n && format[next] != '{' && format[next] != '}') ++next;
            result.append(format.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            result.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t itemStart = i;
        ++i;
        if (i >= n || !IsDigit(format[i]))
            Malformed(format, itemStart, "a '{' must be followed by an argument index (write \"{{\" for a literal brace)");
        std::size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            if (index >= kMaxIndex) Malformed(format, itemStart, "the argument index is too large");
            ++i;
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            ++i;
            std::size_t end = i;
            while (end < n && format[end] != '}') {
                if (format[end] == '{') Malformed(format, end, "a '{' inside a format specifier");
                ++end;
            }
            spec = format.substr(i, end - i);
            if (!IsZeroPadding(spec))
                Malformed(format, i,
                          "the only format specifier is zero padding such as {0:00}, not \"" + std::string(spec) + "\"");
            i = end;
        }
        if (i >= n || format[i] != '}') Malformed(format, itemStart, "the format item is not closed with '}'");
        ++i;
        if (index >= args.size()) {
            throw FormatException("Format string \"" + std::string(format) + "\" refers to argument {" + std::to_string(index) +
                                  "} but only " + std::to_string(args.size()) + " argument(s) were given.");
        }
        AppendItem(result, args[index].Get(), spec);
    }
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    // Eight characters per argument is just a starting size; longer results grow the string as
    // usual.
    out.reserve(format.size() + 8 * args.size());
    FormatInto(out, format, args);
    return out;
}

// Appends to what out already holds. Neither format nor a text argument may point into out,
// because growing the string can move its storage while they are still being read.
void FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // On failure the caller's buffer goes back to what it held.
    const std::size_t before = out.size();
    try {
        FormatInto(out, format, args);
    } catch (...) {
        // Shrinking back does not allocate, so it cannot fail in turn and hide the first error.
        out.resize(before);
        throw;
    }
}

}  // namespace Engine
