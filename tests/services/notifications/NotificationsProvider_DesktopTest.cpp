#include "services/notifications/NotificationsProvider_Desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/TempDataFolder.h"
#include "services/notifications/NotificationsProviderFactory.h"

using Tovera::Analytics::JsonLinesWriter;
using Tovera::Notifications::NotificationsProvider_Desktop;
using namespace std::chrono;

namespace {

// 2026-12-25 at 18:58:00 as a local time with no zone attached, so expected text does not depend
// on where the tests run.
const local_seconds FridayEvening = local_days(year(2026) / December / 25) + hours(18) + minutes(58);

}  // namespace

TEST(NotificationsProvider_Desktop, RegistersTheDefaultChannelWhenMade) {
    QuendaTests::TempDataFolder folder;
    NotificationsProvider_Desktop provider(JsonLinesWriter(folder.Path(), NotificationsProvider_Desktop::FileName), std::nullopt,
                                           std::nullopt);
    EXPECT_EQ(
        folder.Records("notifications.jsonl"),
        (std::vector<std::string>{
            R"({"kind":"channel","id":"default_channel","name":"Default Channel","description":"Generic notifications","importance":3})"}));
}

TEST(NotificationsProvider_Desktop, IconsAreTheGivenOnesElseTheDefaultsElseEmpty) {
    const struct {
        const char* what;
        std::optional<std::string> largeDefault, smallDefault, large, small;
        std::string expectedLarge, expectedSmall;
    } cases[] = {
        {"defaults", "large", "small", std::nullopt, std::nullopt, "large", "small"},
        {"given ones win", "large", "small", "big", "tiny", "big", "tiny"},
        {"no defaults", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "", ""},
        {"one of each", std::nullopt, "small", "big", std::nullopt, "big", "small"},
    };
    // Each icon is resolved on its own: in the last row the large one comes from the call while
    // the small one falls back to the default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row keeps its file apart from the others.
        QuendaTests::TempDataFolder folder;
        NotificationsProvider_Desktop provider(JsonLinesWriter(folder.Path(), "n.jsonl"), c.largeDefault, c.smallDefault);
        provider.ScheduleNotification("t", "x", FridayEvening, days(7), c.large, c.small);
        ASSERT_EQ(provider.Scheduled().size(), 1u);
        EXPECT_EQ(provider.Scheduled()[0].largeIcon, c.expectedLarge);
        EXPECT_EQ(provider.Scheduled()[0].smallIcon, c.expectedSmall);
    }
}

TEST(NotificationsProvider_Desktop, KeepsAndRecordsScheduledNotificationsUntilCancelled) {
    QuendaTests::TempDataFolder folder;
    auto created = Tovera::Notifications::NotificationsProviderFactory::Create(folder.Path(), "large", "small");
    // The factory returns the general interface, but Scheduled() belongs to the desktop class.
    // Casting to a reference throws if the factory made some other type.
    auto& provider = dynamic_cast<NotificationsProvider_Desktop&>(*created);
    EXPECT_EQ(provider.ScheduleNotification("Weekend puzzle time!", "A fresh puzzle", FridayEvening, days(7)), 1);
    EXPECT_EQ(provider.ScheduleNotification("Once", "only", FridayEvening + hours(1), seconds(0)), 2);
    ASSERT_EQ(provider.Scheduled().size(), 2u);
    EXPECT_EQ(provider.Scheduled()[0].channel, "default_channel");
    EXPECT_EQ(provider.Scheduled()[1].title, "Once");

    // Cancelling empties the list but does not restart the numbering, so the next id is 3, not 1.
    provider.CancelAllScheduledNotifications();
    EXPECT_TRUE(provider.Scheduled().empty());
    EXPECT_EQ(provider.ScheduleNotification("Again", "", FridayEvening, days(7)), 3) << "ids are never reused";

    const auto records = folder.Records("notifications.jsonl");
    // Five lines: the channel, two schedules, the cancellation and one more schedule. So index 1
    // is the first schedule and index 3 the cancellation.
    ASSERT_EQ(records.size(), 5u);
    // The period of 7 days is written in seconds, 7 * 86400 = 604800, and the icons are the
    // defaults given to the factory.
    EXPECT_EQ(records[1],
              R"({"kind":"schedule","id":1,"channel":"default_channel","title":"Weekend puzzle time!","text":"A fresh puzzle",)"
              R"("fire_time":"2026-12-25T18:58:00","period_seconds":604800,"large_icon":"large","small_icon":"small"})");
    EXPECT_EQ(records[3], R"({"kind":"cancel_all","cancelled":2})");
}

TEST(NotificationsProvider_Desktop, FormatsLocalTimesWithoutAZone) {
    EXPECT_EQ(NotificationsProvider_Desktop::FormatLocal(FridayEvening), "2026-12-25T18:58:00");
    EXPECT_EQ(NotificationsProvider_Desktop::FormatLocal(local_days(year(2028) / February / 29) + seconds(1)),
              "2028-02-29T00:00:01");
}
