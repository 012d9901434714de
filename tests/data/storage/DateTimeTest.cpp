#include "data/storage/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"

using Data::DateTime;
using Data::DateTimeKind;

namespace {

// Runs the machine on a fixed time zone for one test.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* tz) {
        // The old value is copied into a string because the pointer from getenv may go stale once
        // setenv changes the variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        // The C library keeps its own parsed copy of the zone, so it has to be told to read TZ
        // again.
        tzset();
    }
    ~FixedTimeZone() {
        // A variable that was absent is removed again, since an empty TZ does not mean the same as
        // none.
        if (_old) setenv("TZ", _old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};

}  // namespace

TEST(DateTime, WritesTheRoundTripForm) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The last argument counts ticks of 100 ns, ten million to the second: 1'234'500 ticks are
    // 0.12345 s, and one tick is .0000001. Trailing zeros are dropped, and a zero fraction loses
    // its point too. Utc ends in Z, Unspecified in nothing.
    const Case cases[] = {
        {DateTime::FromParts(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc), "2024-03-05T14:07:09Z"},
        {DateTime::FromParts(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc, 1'234'500), "2024-03-05T14:07:09.12345Z"},
        {DateTime::FromParts(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc, 1), "2024-03-05T14:07:09.0000001Z"},
        {DateTime::FromParts(2000, 2, 29, 0, 0, 0, DateTimeKind::Unspecified, 5'000'000), "2000-02-29T00:00:00.5"},
        {DateTime::FromParts(1, 1, 1, 0, 0, 0, DateTimeKind::Utc), "0001-01-01T00:00:00Z"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        const DateTime back = DateTime::ParseRoundTrip(c.text);
        EXPECT_EQ(back, c.value) << c.text;
        // Kind is compared separately to show that the suffix, or its absence, restores it.
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
}

TEST(DateTime, LocalValuesCarryTheMachinesOffset) {
    FixedTimeZone zone("QND-02:30");  // POSIX sign: 2:30 east of UTC
    // 23:00 plus 2:30 is 01:30 on the next day, which here also carries into a new month and year.
    const DateTime utc = DateTime::FromParts(2023, 12, 31, 23, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.ToRoundTripString(), "2024-01-01T01:30:00+02:30");
    EXPECT_EQ(local.ToUniversalTime(), utc);

    // An offset in the text is turned into this machine's local time.
    const DateTime parsed = DateTime::ParseRoundTrip("2024-01-01T00:00:00-01:00");
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    // Midnight at one hour behind UTC is 01:00 UTC, and adding this zone's 2:30 gives the 03:30
    // expected below.
    EXPECT_EQ(parsed.ToUniversalTime(), DateTime::FromParts(2024, 1, 1, 1, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(parsed.ToRoundTripString(), "2024-01-01T03:30:00+02:30");
}

TEST(DateTime, RejectsTextOfAnotherForm) {
    for (const char* text : {"", "null", "2024-03-05", "2024-03-05 14:07:09Z", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z",
                             "2024-03-05T24:00:00Z", "2024-03-05T14:07:09.Z", "2024-03-05T14:07:09ZZ", "2024-03-05T14:07:09+0200",
                             "0000-01-01T00:00:00Z"})
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text).has_value()) << text;
    EXPECT_THROW(DateTime::ParseRoundTrip("yesterday"), Engine::FormatException);
    EXPECT_THROW(DateTime::FromParts(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc), Engine::ArgumentOutOfRangeException);
}

TEST(DateTime, JsonFormIsTheRoundTripString) {
    const DateTime value = DateTime::FromParts(2021, 7, 1, 8, 30, 0, DateTimeKind::Utc, 2'500'000);
    EXPECT_EQ(nlohmann::json(value).dump(), "\"2021-07-01T08:30:00.25Z\"");
    EXPECT_EQ(nlohmann::json::parse("\"2021-07-01T08:30:00.25Z\"").get<DateTime>(), value);
    // Through the JSON library, a wrong type and unreadable text both surface as that library's
    // exception type.
    EXPECT_THROW(nlohmann::json::parse("null").get<DateTime>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse("\"soon\"").get<DateTime>(), nlohmann::json::exception);
}

TEST(DateTime, NowIsUtcAndCalendarPartsFollowTheTicks) {
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.Year(), 2024);
    const DateTime value = DateTime::FromParts(2016, 2, 29, 13, 45, 59, DateTimeKind::Utc);
    EXPECT_EQ(value.Year(), 2016);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 59);
    // A day's worth of ticks after 29 February 2016 is 1 March, so the day reads 1.
    EXPECT_EQ((value + DateTime::Ticks(DateTime::TicksPerDay)).Day(), 1);
    EXPECT_EQ(DateTime::FromSystemTime(value.ToSystemTime()), value);
}
