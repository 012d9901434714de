#pragma once

// A calendar date and time with 100-nanosecond resolution and a kind that says how to
// read it: UTC, local time of this machine, or unspecified. It is the value that stored
// records keep (first opening, last rate-us answer) and that the stored JSON writes in
// the ISO 8601 round-trip form:
//
//     DateTime::FromParts(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).ToRoundTripString()
//         -> "2024-03-05T14:07:09Z"
//     DateTime::ParseRoundTrip("2024-03-05T14:07:09.25+02:00")   // local kind, converted
//
// Comparisons look at the ticks only, whatever the kinds; convert first to compare
// values of different kinds.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Data {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // 9999-12-31T23:59:59.9999999, the last representable instant.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // 0001-01-01T00:00:00, unspecified kind.
    constexpr DateTime() = default;

    // Throws ArgumentOutOfRangeException ("ticks") outside 0..MaxTicks.
    DateTime(std::int64_t ticks, DateTimeKind kind);

    // Throws ArgumentOutOfRangeException naming the first part out of range.
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                              std::int64_t fractionTicks = 0);
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

    static DateTime UtcNow();
    static DateTime Now();

    std::int64_t TicksValue() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    std::int64_t FractionTicks() const { return _ticks % TicksPerSecond; }

    // A local or unspecified value is read as local time; a UTC value is returned as is.
    DateTime ToUniversalTime() const;
    // A UTC or unspecified value is read as UTC; a local value is returned as is.
    DateTime ToLocalTime() const;
    std::chrono::system_clock::time_point ToSystemTime() const;

    // "yyyy-MM-ddTHH:mm:ss", then "." and up to seven fraction digits without trailing
    // zeros (none when the fraction is 0), then "Z" (UTC), "+hh:mm"/"-hh:mm" (local) or
    // nothing (unspecified).
    std::string ToRoundTripString() const;

    // Reads the form above: "Z" gives a UTC value, an offset a local value (converted to
    // this machine's local time), no suffix an unspecified one. Throws FormatException
    // naming the text when it has another form or names no real date.
    static DateTime ParseRoundTrip(std::string_view text);
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

    DateTime operator+(Ticks delta) const;
    DateTime operator-(Ticks delta) const;
    Ticks operator-(const DateTime& other) const { return Ticks(_ticks - other._ticks); }

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// Stored JSON form: a string in the round-trip form. Anything but such a string (the
// text null included) is a JSON type error.
void to_json(nlohmann::json& json, const DateTime& value);
void from_json(const nlohmann::json& json, DateTime& value);
void to_json(nlohmann::ordered_json& json, const DateTime& value);
void from_json(const nlohmann::ordered_json& json, DateTime& value);

}  // namespace Data
