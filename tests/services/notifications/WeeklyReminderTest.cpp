#include "services/notifications/WeeklyReminder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "services/notifications/FakeNotificationsProvider.h"

using Tovera::Notifications::WeeklyReminder;
using namespace std::chrono;

namespace {

// Widens a date to seconds and adds the time of day, so At(Dec(25), 18, 58) is 25 December 2026,
// 18:58:00.
local_seconds At(local_days date, int hh, int mm = 0) { return local_seconds(date) + hours(hh) + minutes(mm); }
constexpr local_days Dec(unsigned d) { return local_days(year(2026) / December / day(d)); }
// The Friday one week after 25 December 2026, and so the expected date whenever that Friday itself
// is already excluded.
const local_days Jan1 = local_days(year(2027) / January / 1);

}  // namespace

TEST(WeeklyReminder, FirstFiresOnTheFirstFridayStrictlyAfterToday) {
    // 21 December 2026 is a Monday, 25 December a Friday.
    const struct {
        const char* today;
        local_days date;
        local_days friday;
    } cases[] = {
        {"Monday", Dec(21), Dec(25)},   {"Tuesday", Dec(22), Dec(25)}, {"Wednesday", Dec(23), Dec(25)},
        {"Thursday", Dec(24), Dec(25)}, {"Friday", Dec(25), Jan1},     {"Saturday", Dec(26), Jan1},
        {"Sunday", Dec(27), Jan1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weekday(c.friday), Friday) << c.today;
        EXPECT_EQ(WeeklyReminder::FirstFireTime(c.date), At(c.friday, 18, 58)) << c.today;
    }
}

TEST(WeeklyReminder, SchedulesAWeeklyReminderAtFridayEveningWithTheDefaultIcons) {
    const struct {
        const char* when;
        local_seconds now;
        local_seconds fire;
    } cases[] = {
        {"Thursday 10:00", At(Dec(24), 10), At(Dec(25), 18, 58)},
        {"Friday 10:00: a week later, not this evening", At(Dec(25), 10), At(Jan1, 18, 58)},
        {"Friday 19:30", At(Dec(25), 19, 30), At(Jan1, 18, 58)},
        {"Saturday: six days later", At(Dec(26), 0), At(Jan1, 18, 58)},
        {"Thursday just before midnight", At(Dec(24), 23, 59), At(Dec(25), 18, 58)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // A new provider for each case, so the count of one below covers this case alone.
        QuendaTests::FakeNotificationsProvider provider;
        const WeeklyReminder reminder([](std::string_view key) { return std::string(key); }, [&] { return c.now; });
        EXPECT_EQ(reminder.OnScheduleNotifications(provider), 100);
        ASSERT_EQ(provider.scheduled.size(), 1u);
        const auto& n = provider.scheduled[0];
        EXPECT_EQ(n.fireTime, c.fire);
        EXPECT_EQ(n.period, days(7));
        EXPECT_EQ(n.title, "notifications.friday.title");
        EXPECT_EQ(n.text, "notifications.friday.text");
        // The reminder passes no icons and leaves the choice to the provider; the desktop provider
        // in the scheduler's test fills in the names given to its factory.
        EXPECT_FALSE(n.largeIcon.has_value());
        EXPECT_FALSE(n.smallIcon.has_value());
    }
}

TEST(WeeklyReminder, LooksTheTextsUpAtEachSchedulingSoTheyFollowTheLanguage) {
    std::string language = "en";
    // The language is captured by reference, so the change below reaches the second call. A
    // reminder that looked its texts up once in the constructor would give "en:" twice.
    const WeeklyReminder reminder([&](std::string_view key) { return language + ":" + std::string(key); },
                                  [] { return At(Dec(24), 10); });
    QuendaTests::FakeNotificationsProvider provider;
    reminder.OnScheduleNotifications(provider);
    language = "de";
    reminder.OnScheduleNotifications(provider);
    // Nothing cancels between the two calls, so the fake holds both notifications in order.
    ASSERT_EQ(provider.scheduled.size(), 2u);
    EXPECT_EQ(provider.scheduled[0].title, "en:notifications.friday.title");
    EXPECT_EQ(provider.scheduled[1].title, "de:notifications.friday.title");
    EXPECT_EQ(provider.scheduled[1].text, "de:notifications.friday.text");
}

TEST(WeeklyReminder, NeedsATextSource) {
    try {
        // Only the text source is given here; the clock has a default.
        WeeklyReminder reminder(nullptr);
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "texts");
    }
}

TEST(WeeklyReminder, EveryLanguageTableHasBothTexts) {
    for (const char* table : {"lang/en.json", "lang/de.json", "lang/es.json", "lang/pt.json", "lang/ru.json"}) {
        SCOPED_TRACE(table);
        // A malformed table makes parse throw, and a missing "data" object makes at throw; either
        // ends the test as failed.
        const auto json = nlohmann::json::parse(Engine::Resources::LoadText(table));
        for (std::string_view key : {WeeklyReminder::TitleKey, WeeklyReminder::TextKey}) {
            const auto& data = json.at("data");
            // Asserted before the value is read, so a missing text is reported by its key instead
            // of by an exception from at.
            ASSERT_TRUE(data.contains(std::string(key))) << key;
            EXPECT_FALSE(data.at(std::string(key)).get<std::string>().empty()) << key;
        }
    }
}

TEST(WeeklyReminder, LocalNowIsTheMachinesWallClockToTheDay) {
    // The local time differs from UTC by at most 14 hours either way.
    const auto local = WeeklyReminder::LocalNow();
    // Relabels the UTC count of seconds as local time, so that both values have one type and can
    // be subtracted. The difference is the zone's offset, two hours for a machine at UTC+2.
    const auto utc = local_seconds(floor<seconds>(system_clock::now()).time_since_epoch());
    // The extra minute allows for the time that passes between the two clock readings.
    EXPECT_LE(abs(local - utc), hours(14) + minutes(1));
}
