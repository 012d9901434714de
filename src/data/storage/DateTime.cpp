#include "data/storage/DateTime.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"

namespace Data {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDays * DateTime::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March = 0 to February = 11; adding -3 to the unsigned month wraps round to
    // the right small number. For 2024-03-05, doy is 4, doe is 8770 and the result is 5 * 146097 +
    // 8770 - 719468 = 19787.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    // An era is 400 years or 146097 days. Division truncates towards zero, so a negative z is
    // shifted first to round down; the first tick day, 0001-01-01, arrives here as 306.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365, otherwise the last day of a leap year would
    // count as the next year. Day 19787 gives doe 8770 and (8770 - 6) / 365 = 24.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), m, d};
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already lie within 1 to 12, because it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Offset of this machine's local time from UTC, in seconds, at the given UTC instant.
std::int64_t LocalOffsetSecondsAtUtc(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A failed lookup counts as offset 0, so local time then equals UTC. The offset is in seconds
    // east of UTC and includes daylight saving.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

// Lets a zone shift at either end of the range stop at the limit instead of making the constructor
// throw.
std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// Rounds down where plain division rounds towards zero: one tick before 1970 belongs to second -1,
// not to second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Local-time ticks to UTC ticks; the offset is looked up at the resulting instant so
// that a daylight-saving change is honoured.
std::int64_t LocalTicksToUtc(std::int64_t localTicks) {
    const std::int64_t localSeconds = FloorDiv(localTicks - kUnixEpochTicks, DateTime::TicksPerSecond);
    // This first lookup treats the local time as if it were UTC, so it is only a guess. Where
    // clocks go from +1 to +2 at 01:00 UTC, local 01:30 that day first finds +2; the second
    // lookup, at 23:30 UTC, finds the right +1 and gives 00:30 UTC.
    std::int64_t offset = LocalOffsetSecondsAtUtc(localSeconds);
    offset = LocalOffsetSecondsAtUtc(localSeconds - offset);
    return ClampTicks(localTicks - offset * DateTime::TicksPerSecond);
}

std::int64_t UtcTicksToLocal(std::int64_t utcTicks) {
    const std::int64_t utcSeconds = FloorDiv(utcTicks - kUnixEpochTicks, DateTime::TicksPerSecond);
    return ClampTicks(utcTicks + LocalOffsetSecondsAtUtc(utcSeconds) * DateTime::TicksPerSecond);
}

// Fills the buffer from the right and pads with zeros, so 7 at width 2 becomes "07". The value
// must not be negative and the width must not exceed the 20-character buffer; digits beyond the
// width are lost.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    char buffer[20];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buffer, static_cast<std::size_t>(width));
}

[[noreturn]] void ThrowBadText(std::string_view text) {
    throw Engine::FormatException("\"" + std::string(text) + "\" is not a date-time in the ISO 8601 round-trip form");
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw Engine::ArgumentOutOfRangeException("ticks", "Ticks must lie between 0001-01-01 and 9999-12-31.");
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                             std::int64_t fractionTicks) {
    if (year < 1 || year > 9999) throw Engine::ArgumentOutOfRangeException("year", "Year must lie between 1 and 9999.");
    if (month < 1 || month > 12) throw Engine::ArgumentOutOfRangeException("month", "Month must lie between 1 and 12.");
    if (day < 1 || day > DaysInMonth(year, month)) throw Engine::ArgumentOutOfRangeException("day", "Day is not in the month.");
    if (hour < 0 || hour > 23) throw Engine::ArgumentOutOfRangeException("hour", "Hour must lie between 0 and 23.");
    if (minute < 0 || minute > 59) throw Engine::ArgumentOutOfRangeException("minute", "Minute must lie between 0 and 59.");
    if (second < 0 || second > 59) throw Engine::ArgumentOutOfRangeException("second", "Second must lie between 0 and 59.");
    if (fractionTicks < 0 || fractionTicks >= TicksPerSecond)
        throw Engine::ArgumentOutOfRangeException("fractionTicks", "The fraction must be less than one second.");
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    const std::int64_t seconds = days * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    return DateTime(seconds * TicksPerSecond + fractionTicks, kind);
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    const auto ticks = std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
    return DateTime(ClampTicks(ticks + kUnixEpochTicks), DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromSystemTime(std::chrono::system_clock::now()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// Ticks are never negative, so dividing by TicksPerDay rounds down to the day for dates before
// 1970 too.
int DateTime::Year() const { return CivilFromDays(_ticks / TicksPerDay - kUnixEpochDays).year; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(_ticks / TicksPerDay - kUnixEpochDays).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(_ticks / TicksPerDay - kUnixEpochDays).day); }
int DateTime::Hour() const { return static_cast<int>(_ticks / TicksPerSecond / 3600 % 24); }
int DateTime::Minute() const { return static_cast<int>(_ticks / TicksPerSecond / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(LocalTicksToUtc(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(UtcTicksToLocal(_ticks), DateTimeKind::Local);
}

std::chrono::system_clock::time_point DateTime::ToSystemTime() const {
    const auto utc = ToUniversalTime();
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks(utc._ticks - kUnixEpochTicks)));
}

std::string DateTime::ToRoundTripString() const {
    std::string out;
    // The longest form has 33 characters: 19 for date and time, 8 for the point and seven digits,
    // 6 for an offset.
    out.reserve(33);
    const Civil civil = CivilFromDays(_ticks / TicksPerDay - kUnixEpochDays);
    AppendDigits(out, civil.year, 4);
    out += '-';
    AppendDigits(out, civil.month, 2);
    out += '-';
    AppendDigits(out, civil.day, 2);
    out += 'T';
    AppendDigits(out, Hour(), 2);
    out += ':';
    AppendDigits(out, Minute(), 2);
    out += ':';
    AppendDigits(out, Second(), 2);
    std::int64_t fraction = FractionTicks();
    if (fraction != 0) {
        int digits = 7;
        // Ends because the fraction is not 0. The digit count keeps the leading zeros: 50000 ticks
        // shrink to 5 with three digits left, written as ".005".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendDigits(out, fraction, digits);
    }
    if (_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // Local minus UTC in whole minutes. The sign is written separately because AppendDigits
        // takes no negative value: -210 becomes "-03:30".
        const std::int64_t offsetMinutes = (_ticks - LocalTicksToUtc(_ticks)) / TicksPerSecond / 60;
        const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        out += offsetMinutes < 0 ? '-' : '+';
        AppendDigits(out, magnitude / 60, 2);
        out += ':';
        AppendDigits(out, magnitude % 60, 2);
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    std::size_t pos = 0;
    auto number = [&](int width, int& value) {
        if (pos + static_cast<std::size_t>(width) > text.size()) return false;
        value = 0;
        for (int i = 0; i < width; ++i) {
            const char c = text[pos++];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        return true;
    };
    auto literal = [&](char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    };

    int year, month, day, hour, minute, second;
    if (!(number(4, year) && literal('-') && number(2, month) && literal('-') && number(2, day) && literal('T') &&
          number(2, hour) && literal(':') && number(2, minute) && literal(':') && number(2, second)))
        return std::nullopt;

    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits past the seventh are below the resolution and are dropped.
            if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetMinutes = 0;
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            ++pos;
            kind = DateTimeKind::Utc;
        } else if (text[pos] == '+' || text[pos] == '-') {
            const bool negative = text[pos++] == '-';
            int offsetHours, offsetMins;
            if (!(number(2, offsetHours) && literal(':') && number(2, offsetMins)) || offsetHours > 14 || offsetMins > 59)
                return std::nullopt;
            offsetMinutes = std::int64_t{negative ? -1 : 1} * (offsetHours * 60 + offsetMins);
            kind = DateTimeKind::Local;
        }
    }
    if (pos != text.size()) return std::nullopt;

    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;

    const DateTime value = FromParts(year, month, day, hour, minute, second, kind, fraction);
    if (kind != DateTimeKind::Local) return value;
    const std::int64_t utcTicks = value._ticks - offsetMinutes * 60 * TicksPerSecond;
    if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
    return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    auto value = TryParseRoundTrip(text);
    if (!value) ThrowBadText(text);
    return *value;
}

// Moves the clock reading and keeps the kind without looking up an offset, so 24 hours added to a
// local value give the same clock time next day even across a daylight-saving change.
DateTime DateTime::operator+(Ticks delta) const { return DateTime(_ticks + delta.count(), _kind); }

DateTime DateTime::operator-(Ticks delta) const { return DateTime(_ticks - delta.count(), _kind); }

namespace {

template <class Json>
void ReadJson(const Json& json, DateTime& value) {
    // Raises the library's own exception type, so a caller that catches JSON errors, as GetValue
    // in the storage interface does, handles a bad date like any other mistyped member. The target
    // is assigned only after a successful parse.
    if (!json.is_string())
        throw nlohmann::json::type_error::create(302, "a date-time must be a JSON string, not " + std::string(json.type_name()),
                                                 nullptr);
    const auto& text = json.template get_ref<const std::string&>();
    auto parsed = DateTime::TryParseRoundTrip(text);
    if (!parsed)
        throw nlohmann::json::type_error::create(302, "\"" + text + "\" is not an ISO 8601 round-trip date-time", nullptr);
    value = *parsed;
}

}  // namespace

void to_json(nlohmann::json& json, const DateTime& value) { json = value.ToRoundTripString(); }
void from_json(const nlohmann::json& json, DateTime& value) { ReadJson(json, value); }
void to_json(nlohmann::ordered_json& json, const DateTime& value) { json = value.ToRoundTripString(); }
void from_json(const nlohmann::ordered_json& json, DateTime& value) { ReadJson(json, value); }

}  // namespace Data
