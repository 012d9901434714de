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
constexpr std::size_t kMaxWidth = 100'000;
constexpr int kMaxPrecision = 100;
// Custom and fixed formats of a double work on this many significant digits, so that
// 0.1 + 0.2 shows as 0.3 and a midpoint such as 2.675 rounds the way it reads.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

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
    return FromUnsigned(magnitude, v < 0);
}

// Parses the output of "%.*e" or to_chars scientific: d[.ddd]e[+-]xx.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    std::size_t e = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e);
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') d.digits.push_back(c);
    }
    int exp = 0;
    std::string_view expText = text.substr(e + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exp);
    d.exponent = exp + 1;
    Trim(d);
    return d;
}

// The value with `digits` significant digits, correctly rounded.
Decimal FromFloating(double v, int digits) {
    char buf[64];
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
    long keep = static_cast<long>(d.exponent) + fraction;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    Trim(d);
}

// Keeps `count` significant digits, midpoint away from zero.
void RoundSignificant(Decimal& d, int count) {
    if (d.IsZero()) return;
    RoundFraction(d, count - d.exponent);
}

std::string IntegerDigits(const Decimal& d) {
    if (d.exponent <= 0) return {};
    std::string out = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.exponent)));
    out.append(static_cast<std::size_t>(d.exponent) - out.size(), '0');
    return out;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        long pos = static_cast<long>(d.exponent) + i;
        out.push_back(pos >= 0 && pos < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(pos)] : '0');
    }
    return out;
}

std::string Grouped(const std::string& integer) {
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        out.push_back(integer[i]);
        std::size_t left = integer.size() - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Fixed notation with `fraction` digits (the value already rounded to them).
std::string Fixed(const Decimal& d, int fraction, bool grouping) {
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    std::string out = grouping ? Grouped(integer) : integer;
    if (fraction > 0) {
        out.push_back('.');
        out.append(FractionDigits(d, fraction));
    }
    return out;
}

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
    return Fixed(d, fraction, false);
}

std::string WithSign(const Decimal& d, std::string body) {
    if (d.negative && !d.IsZero()) body.insert(body.begin(), '-');
    return body;
}

std::string SpecialDouble(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// ---- custom numeric formats ("00", "##0.##", "#,##0", "0.0%", "0;(0);zero") ----

// Up to three sections split on ';' outside quotes and escapes; more are ignored.
struct Sections {
    std::string_view part[3];
    int count = 0;
};

Sections SplitSections(std::string_view spec) {
    Sections sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < spec.size() && sections.count < 2; ++i) {
        char c = spec[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.part[sections.count++] = spec.substr(start, i - start);
            start = i + 1;
        }
    }
    std::string_view last = spec.substr(std::min(start, spec.size()));
    if (sections.count == 2) {
        // A third ';' ends the zero section; anything after it is ignored.
        std::size_t end = 0;
        char q = 0;
        for (; end < last.size(); ++end) {
            char c = last[end];
            if (q) {
                if (c == q) q = 0;
            } else if (c == '\'' || c == '"') {
                q = c;
            } else if (c == '\\') {
                ++end;
            } else if (c == ';') {
                break;
            }
        }
        last = last.substr(0, std::min(end, last.size()));
    }
    sections.part[sections.count++] = last;
    return sections;
}

struct Pattern {
    int integerPlaceholders = 0;
    int minInteger = 0;  // placeholders from the leftmost '0' to the point
    int maxFraction = 0;
    int minFraction = 0;  // placeholders up to the rightmost '0' after the point
    bool grouping = false;
    int scaleThousands = 0;  // ',' right before the point divides by 1000 each
    int percent = 0;
};

Pattern Analyse(std::string_view text) {
    Pattern p;
    bool afterPoint = false;
    bool seenZero = false;
    int sinceZero = 0;
    int pendingCommas = 0;
    bool digitSeen = false;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
            case '\'':
            case '"':
                quote = c;
                break;
            case '\\':
                ++i;
                break;
            case '0':
            case '#':
                if (!afterPoint) {
                    if (pendingCommas > 0 && digitSeen) p.grouping = true;
                    pendingCommas = 0;
                    ++p.integerPlaceholders;
                    if (c == '0') seenZero = true;
                    if (seenZero) ++sinceZero;
                } else {
                    ++p.maxFraction;
                    if (c == '0') p.minFraction = p.maxFraction;
                }
                digitSeen = true;
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    p.scaleThousands += pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case ',':
                if (!afterPoint && digitSeen) ++pendingCommas;
                break;
            case '%':
                ++p.percent;
                break;
            default:
                break;
        }
    }
    if (!afterPoint) p.scaleThousands += pendingCommas;
    p.minInteger = sinceZero;
    return p;
}

void Scale(Decimal& d, const Pattern& p) {
    if (d.IsZero()) return;
    d.exponent += 2 * p.percent - 3 * p.scaleThousands;
}

// Renders one section; `sign` says whether to put a minus in front.
std::string RenderSection(std::string_view text, const Pattern& p, const Decimal& rounded, bool sign) {
    std::string integer = IntegerDigits(rounded);
    if (static_cast<int>(integer.size()) < p.minInteger)
        integer.insert(0, static_cast<std::size_t>(p.minInteger) - integer.size(), '0');
    std::string fraction = FractionDigits(rounded, p.maxFraction);
    while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0') fraction.pop_back();

    std::string out;
    if (sign) out.push_back('-');
    int placeholder = 0;    // integer placeholders seen so far
    int fractionIndex = 0;  // fraction placeholders seen so far
    bool afterPoint = false;
    const int extra = static_cast<int>(integer.size()) - p.integerPlaceholders;
    auto emitDigit = [&](int index) {
        if (index < 0 || index >= static_cast<int>(integer.size())) return;
        out.push_back(integer[static_cast<std::size_t>(index)]);
        std::size_t left = integer.size() - 1 - static_cast<std::size_t>(index);
        if (p.grouping && left > 0 && left % 3 == 0) out.push_back(',');
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
            case '\'':
            case '"': {
                std::size_t end = text.find(c, i + 1);
                if (end == std::string_view::npos) end = text.size();
                out.append(text.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < text.size()) out.push_back(text[++i]);
                break;
            case '0':
            case '#':
                if (!afterPoint) {
                    if (placeholder == 0) {
                        for (int k = 0; k < extra; ++k) emitDigit(k);
                    }
                    emitDigit(extra + placeholder);
                    ++placeholder;
                } else {
                    if (fractionIndex < static_cast<int>(fraction.size()))
                        out.push_back(fraction[static_cast<std::size_t>(fractionIndex)]);
                    ++fractionIndex;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // Digits left over when the pattern has no integer placeholder at all.
                    if (placeholder == 0) {
                        for (int k = 0; k < extra; ++k) emitDigit(k);
                        placeholder = -1;
                    }
                    if (!fraction.empty()) out.push_back('.');
                } else {
                    out.push_back('.');
                }
                break;
            case ',':
                break;  // grouping and scaling are applied through the digits
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

std::string Custom(Decimal value, std::string_view spec) {
    Sections sections = SplitSections(spec);
    std::string_view text = sections.part[0];
    bool explicitSign = false;
    if (value.negative && sections.count >= 2 && !sections.part[1].empty()) {
        text = sections.part[1];
        explicitSign = true;  // the negative section writes its own sign, if any
    }
    Pattern p = Analyse(text);
    Decimal rounded = value;
    Scale(rounded, p);
    RoundFraction(rounded, p.maxFraction);
    if (rounded.IsZero() && sections.count >= 3 && !sections.part[2].empty()) {
        text = sections.part[2];
        p = Analyse(text);
        rounded = Decimal{};
        explicitSign = true;
    }
    // A value that rounds to zero shows no minus sign.
    bool sign = !explicitSign && value.negative && !rounded.IsZero();
    return RenderSection(text, p, rounded, sign);
}

// ---- standard numeric formats ("D4", "F2", "N0", "P1", "X", "E3", "G", "R") ----

bool IsStandard(std::string_view spec, char& letter, int& precision) {
    if (spec.empty() || !((spec[0] >= 'A' && spec[0] <= 'Z') || (spec[0] >= 'a' && spec[0] <= 'z'))) return false;
    for (std::size_t i = 1; i < spec.size(); ++i) {
        if (spec[i] < '0' || spec[i] > '9') return false;
    }
    letter = spec[0];
    precision = -1;
    if (spec.size() > 1) {
        if (spec.size() > 4)
            throw FormatException("Format specifier \"" + std::string(spec) + "\" has a precision over " +
                                  std::to_string(kMaxPrecision) + ".");
        precision = std::atoi(std::string(spec.substr(1)).c_str());
        if (precision > kMaxPrecision)
            throw FormatException("Format specifier \"" + std::string(spec) + "\" has a precision over " +
                                  std::to_string(kMaxPrecision) + ".");
    }
    return true;
}

[[noreturn]] void BadSpecifier(std::string_view spec, std::string_view kind) {
    throw FormatException("Format specifier \"" + std::string(spec) + "\" is not valid for " + std::string(kind) + ".");
}

std::string Hex(std::uint64_t bits, bool upper, int precision) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, bits, 16);
    std::string out(buf, res.ptr);
    if (upper) {
        for (char& c : out) {
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (precision > static_cast<int>(out.size())) out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    return out;
}

std::string StandardNumber(Decimal d, char letter, int precision, std::string_view spec, bool isInteger) {
    switch (letter) {
        case 'D':
        case 'd': {
            if (!isInteger) BadSpecifier(spec, "a floating-point number");
            std::string digits = IntegerDigits(d);
            if (digits.empty()) digits = "0";
            if (precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return WithSign(d, digits);
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            int fraction = precision < 0 ? 2 : precision;
            RoundFraction(d, fraction);
            return WithSign(d, Fixed(d, fraction, letter == 'N' || letter == 'n'));
        }
        case 'P':
        case 'p': {
            int fraction = precision < 0 ? 2 : precision;
            if (!d.IsZero()) d.exponent += 2;
            RoundFraction(d, fraction);
            return WithSign(d, Fixed(d, fraction, true) + " %");
        }
        case 'E':
        case 'e': {
            int fraction = precision < 0 ? 6 : precision;
            RoundSignificant(d, fraction + 1);
            return WithSign(d, Scientific(d, fraction, letter, 3));
        }
        case 'G':
        case 'g': {
            if (precision > 0) RoundSignificant(d, precision);
            int limit = precision > 0 ? precision : (isInteger ? std::numeric_limits<int>::max() : kDoubleDigits);
            return WithSign(d, General(d, limit, letter == 'G' ? 'E' : 'e'));
        }
        case 'R':
        case 'r':
            return WithSign(d, General(d, kDoubleDigits, 'E'));
        default:
            BadSpecifier(spec, isInteger ? "an integer" : "a floating-point number");
    }
}

struct ValueFormatter {
    std::string_view spec;

    std::string operator()(std::int64_t v) const { return Integer(FromSigned(v), static_cast<std::uint64_t>(v)); }
    std::string operator()(std::uint64_t v) const { return Integer(FromUnsigned(v, false), v); }

    std::string Integer(const Decimal& d, std::uint64_t bits) const {
        if (spec.empty()) return WithSign(d, d.IsZero() ? "0" : IntegerDigits(d));
        char letter = 0;
        int precision = -1;
        if (IsStandard(spec, letter, precision)) {
            if (letter == 'X' || letter == 'x') return Hex(bits, letter == 'X', precision);
            if (letter == 'R' || letter == 'r') BadSpecifier(spec, "an integer");
            return StandardNumber(d, letter, precision, spec, true);
        }
        return Custom(d, spec);
    }

    std::string operator()(double v) const { return Floating(v, FromDoubleShortest(v), kDoubleDigits); }
    std::string operator()(float v) const { return Floating(v, FromFloatShortest(v), kFloatDigits); }

    // `digits` is the precision the type carries: 15 for double, 7 for float.
    std::string Floating(double v, const Decimal& shortest, int digits) const {
        if (!std::isfinite(v)) return SpecialDouble(v);
        if (spec.empty()) return WithSign(shortest, General(shortest, digits, 'E'));
        char letter = 0;
        int precision = -1;
        if (IsStandard(spec, letter, precision)) {
            if (letter == 'X' || letter == 'x') BadSpecifier(spec, "a floating-point number");
            if (letter == 'R' || letter == 'r' || ((letter == 'G' || letter == 'g') && precision <= 0)) {
                return WithSign(shortest, General(shortest, digits, letter == 'g' ? 'e' : 'E'));
            }
            // E and G with many digits need more than the type's usual precision.
            if ((letter == 'E' || letter == 'e' || letter == 'G' || letter == 'g') && precision + 1 > digits) {
                return StandardNumber(shortest, letter, precision, spec, false);
            }
            return StandardNumber(FromFloating(v, digits), letter, precision, spec, false);
        }
        return Custom(FromFloating(v, digits), spec);
    }

    // Text ignores a format specifier, as there is nothing to apply it to.
    std::string operator()(std::string_view v) const { return std::string(v); }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view format, std::size_t& i) {
    while (i < format.size() && format[i] == ' ') ++i;
}

// The common case, a whole number without specifier, written straight into the output.
bool AppendPlainInteger(std::string& out, const FormatArg::Value& value) {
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

void AppendItem(std::string& result, const FormatArg::Value& value, std::string_view spec, long width) {
    if (width == 0 && spec.empty()) {
        if (AppendPlainInteger(result, value)) return;
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            result.append(*text);
            return;
        }
    }
    std::string text = std::visit(ValueFormatter{spec}, value);
    std::size_t pad = static_cast<std::size_t>(std::labs(width));
    if (width > 0 && text.size() < pad) result.append(pad - text.size(), ' ');
    result.append(text);
    if (width < 0 && text.size() < pad) result.append(pad - text.size(), ' ');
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
        SkipSpaces(format, i);
        long width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            bool leftAlign = false;
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) Malformed(format, itemStart, "the alignment after ',' must be a whole number");
            std::size_t magnitude = 0;
            while (i < n && IsDigit(format[i])) {
                magnitude = magnitude * 10 + static_cast<std::size_t>(format[i] - '0');
                if (magnitude > kMaxWidth) Malformed(format, itemStart, "the alignment is too large");
                ++i;
            }
            width = leftAlign ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
            SkipSpaces(format, i);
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
            i = end;
        }
        if (i >= n || format[i] != '}') Malformed(format, itemStart, "the format item is not closed with '}'");
        ++i;
        if (index >= args.size()) {
            throw FormatException("Format string \"" + std::string(format) + "\" refers to argument {" + std::to_string(index) +
                                  "} but only " + std::to_string(args.size()) + " argument(s) were given.");
        }
        AppendItem(result, args[index].Get(), spec, width);
    }
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    FormatInto(out, format, args);
    return out;
}

void FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // On failure the caller's buffer goes back to what it held.
    const std::size_t before = out.size();
    try {
        FormatInto(out, format, args);
    } catch (...) {
        out.resize(before);
        throw;
    }
}

}  // namespace Engine
