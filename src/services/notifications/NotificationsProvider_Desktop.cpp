#include "services/notifications/NotificationsProvider_Desktop.h"

#include "engine/core/Format.h"

namespace Tovera::Notifications {

NotificationsProvider_Desktop::NotificationsProvider_Desktop(Tovera::Analytics::JsonLinesWriter writer,
                                                             std::optional<std::string> largeIconDefault,
                                                             std::optional<std::string> smallIconDefault,
                                                             std::optional<SystemdUserTimer> timer)
    : _writer(std::move(writer)),
      _largeIconDefault(std::move(largeIconDefault)),
      _smallIconDefault(std::move(smallIconDefault)),
      _timer(std::move(timer)) {
    _writer.Append({{"kind", "channel"},
                    {"id", ChannelId},
                    {"name", ChannelName},
                    {"description", ChannelDescription},
                    {"importance", ChannelImportance}});
}

std::string NotificationsProvider_Desktop::FormatLocal(std::chrono::local_seconds time) {
    using namespace std::chrono;
    // Flooring keeps the clock part non-negative before 1970 too: one second before the epoch
    // gives 1969-12-31T23:59:59.
    const auto days = floor<std::chrono::days>(time);
    const year_month_day date{days};
    const hh_mm_ss clock{time - days};
    return Engine::Format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}", static_cast<int>(date.year()),
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                          clock.minutes().count(), clock.seconds().count());
}

int NotificationsProvider_Desktop::ScheduleNotification(const std::string& title, const std::string& text,
                                                        std::chrono::local_seconds fireTime, std::chrono::seconds period,
                                                        const std::optional<std::string>& largeIcon,
                                                        const std::optional<std::string>& smallIcon) {
    ScheduledNotification notification;
    notification.id = _nextId++;
    notification.channel = ChannelId;
    notification.title = title;
    notification.text = text;
    notification.fireTime = fireTime;
    notification.period = period;
    notification.largeIcon = largeIcon ? *largeIcon : _largeIconDefault.value_or("");
    notification.smallIcon = smallIcon ? *smallIcon : _smallIconDefault.value_or("");
    nlohmann::ordered_json record = {{"kind", "schedule"},
                                     {"id", notification.id},
                                     {"channel", notification.channel},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"fire_time", FormatLocal(fireTime)},
                                     {"period_seconds", period.count()},
                                     {"large_icon", notification.largeIcon},
                                     {"small_icon", notification.smallIcon}};
    if (_timer) {
        const bool taken = _timer->Schedule(notification.id, title, text, fireTime, period);
        record["systemd_unit"] = taken ? nlohmann::ordered_json(_timer->UnitName(notification.id)) : nlohmann::ordered_json();
    }
    _writer.Append(record);
    _scheduled.push_back(std::move(notification));
    return _scheduled.back().id;
}

void NotificationsProvider_Desktop::CancelAllScheduledNotifications() {
    nlohmann::ordered_json record = {{"kind", "cancel_all"}, {"cancelled", _scheduled.size()}};
    if (_timer) record["systemd_stopped"] = _timer->CancelAll();
    _writer.Append(record);
    _scheduled.clear();
}

}  // namespace Tovera::Notifications
