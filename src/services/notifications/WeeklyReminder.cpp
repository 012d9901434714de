#include "services/notifications/WeeklyReminder.h"

#include <ctime>

#include "engine/core/Exceptions.h"

namespace Tovera::Notifications {

WeeklyReminder::WeeklyReminder(TextSource texts, LocalClock now)
    : _texts(std::move(texts)), _now(now ? std::move(now) : LocalClock(&WeeklyReminder::LocalNow)) {
    if (!_texts) throw Engine::ArgumentNullException("texts");
}

std::chrono::local_seconds WeeklyReminder::FirstFireTime(std::chrono::local_days today) {
    using namespace std::chrono;
    // w: tomorrow's weekday, Sunday 0 .. Saturday 6; (12 - w) mod 7 + 1 days reach the
    // next Friday after today (7 when today is Friday).
    const int w = static_cast<int>(weekday(today + days(1)).c_encoding());
    // On a Wednesday w is 4, and 8 % 7 + 1 gives 2 days; on a Saturday w is 0, and 12 % 7 + 1
    // gives 6. As 12 - w stays between 6 and 12, the remainder is never negative.
    const int ahead = (12 - w) % 7 + 1;
    return local_seconds(today + days(ahead)) + TimeOfDay;
}

std::chrono::local_seconds WeeklyReminder::LocalNow() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: 126 and 11 become December 2026.
    const local_days date{year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                          day(static_cast<unsigned>(local.tm_mday))};
    return local_seconds(date) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

int WeeklyReminder::OnScheduleNotifications(INotificationsProvider& provider) const {
    const auto today = std::chrono::floor<std::chrono::days>(_now());
    const std::string title = _texts(TitleKey);
    const std::string text = _texts(TextKey);
    return provider.ScheduleNotification(title, text, FirstFireTime(today), Period);
}

}  // namespace Tovera::Notifications
