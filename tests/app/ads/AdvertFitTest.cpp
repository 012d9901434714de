// The rules that fit the adverts to the player: a newcomer's first day and the house
// adverts that promote only what the player does not have yet.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/FirstDayAdvertRule.h"
#include "app/HouseAdvertRelevance.h"
#include "data/storage/DateTime.h"

namespace {

using App::FirstDayAdvertRule;
using App::HouseAdvertRelevance;
using Data::DateTime;
using Data::DateTimeKind;

DateTime LocalNoon(int day) { return DateTime::FromParts(2026, 5, day, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(); }

TEST(FirstDayAdvertRule, HoldsInterstitialsBackOnlyForTheFirstDaysFirstWins) {
    struct Case {
        const char* name;
        std::optional<DateTime> firstOpened;
        DateTime now;
        int wins;
        bool heldBack;
    };
    const Case cases[] = {
        {"the first start, before its date is stored", std::nullopt, LocalNoon(4), 0, true},
        {"first day, no win yet", LocalNoon(4), LocalNoon(4), 0, true},
        {"first day, the last quiet win", LocalNoon(4), LocalNoon(4), FirstDayAdvertRule::QuietWins - 1, true},
        {"first day, the quiet wins are in", LocalNoon(4), LocalNoon(4), FirstDayAdvertRule::QuietWins, false},
        {"the next day, even without a win", LocalNoon(4), LocalNoon(5), 0, false},
        {"a clock set back before the first start", LocalNoon(4), LocalNoon(3), 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstDayAdvertRule::HoldsBack(c.firstOpened, c.now, c.wins), c.heldBack) << c.name;
}

TEST(FirstDayAdvertRule, TheDayIsThePlayersLocalCalendarDay) {
    const DateTime morning = DateTime::FromParts(2026, 5, 4, 0, 30, 0, DateTimeKind::Local).ToUniversalTime();
    const DateTime night = DateTime::FromParts(2026, 5, 4, 23, 30, 0, DateTimeKind::Local).ToUniversalTime();
    const DateTime after = DateTime::FromParts(2026, 5, 5, 0, 10, 0, DateTimeKind::Local).ToUniversalTime();
    EXPECT_TRUE(FirstDayAdvertRule::HoldsBack(morning, night, 0));
    EXPECT_FALSE(FirstDayAdvertRule::HoldsBack(night, after, 0)) << "forty minutes later, but a new day";
}

TEST(HouseAdvertRelevance, NoAdvertPromotesWhatThePlayerAlreadyHas) {
    using Facts = HouseAdvertRelevance::Facts;
    struct Case {
        const char* creative;
        Facts facts;
        bool relevant;
    };
    const Case cases[] = {
        {"house.tutorial", Facts{}, true},
        {"house.tutorial", Facts{.tutorialDone = true}, false},
        {"house.dark_theme", Facts{}, true},
        {"house.dark_theme", Facts{.darkThemeOn = true}, false},
        {"house.dark_theme", Facts{.followsSystemTheme = true}, false},
        {"house.statistics", Facts{.tutorialDone = true, .darkThemeOn = true}, true},
        {"house.expert_levels", Facts{.tutorialDone = true, .darkThemeOn = true}, true},
        {"house.unknown", Facts{}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HouseAdvertRelevance::Relevant(c.creative, c.facts), c.relevant)
            << c.creative << " tutorial " << c.facts.tutorialDone << " dark " << c.facts.darkThemeOn << " system "
            << c.facts.followsSystemTheme;
}

}  // namespace
