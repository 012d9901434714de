#pragma once

// The game's one local notification: a reminder on Friday evening, 18:58 local time,
// repeating every 7 days. It is a scheduling handler of the notifications scheduler, so
// it is scheduled each time the game goes to the background (and cancelled when it comes
// back). The first reminder is the first Friday strictly after today: on a Friday it is
// a full week ahead, not the same evening.
//
//     Tovera::Notifications::WeeklyReminder reminder([&](std::string_view key) { return localization.GetText(key); });
//     scheduler->AddSchedule([&](auto& provider) { reminder.OnScheduleNotifications(provider); });
//
// The texts are looked up at every scheduling, so they follow a language change.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "services/notifications/INotificationsProvider.h"

namespace Tovera::Notifications {

class WeeklyReminder {
public:
    using TextSource = std::function<std::string(std::string_view key)>;
    using LocalClock = std::function<std::chrono::local_seconds()>;

    static constexpr std::string_view TitleKey = "notifications.friday.title";
    static constexpr std::string_view TextKey = "notifications.friday.text";
    static constexpr std::chrono::seconds TimeOfDay = std::chrono::hours(18) + std::chrono::minutes(58);
    static constexpr std::chrono::seconds Period = std::chrono::days(7);

    // texts must not be null (ArgumentNullException naming "texts"); a null clock means
    // this machine's local time.
    explicit WeeklyReminder(TextSource texts, LocalClock now = nullptr);

    // Schedules the reminder with the default icons; returns the provider's id.
    int OnScheduleNotifications(INotificationsProvider& provider) const;

    // 18:58 on the first Friday strictly after today.
    static std::chrono::local_seconds FirstFireTime(std::chrono::local_days today);
    // The machine's current local wall-clock time.
    static std::chrono::local_seconds LocalNow();

private:
    TextSource _texts;
    LocalClock _now;
};

}  // namespace Tovera::Notifications
