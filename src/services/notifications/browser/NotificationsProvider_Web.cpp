#include "services/notifications/browser/NotificationsProvider_Web.h"

#include "engine/core/Exceptions.h"
#include "engine/platform/web/BrowserPhone.h"

namespace Tovera::Notifications {

NotificationsProvider_Web::NotificationsProvider_Web(std::unique_ptr<NotificationsProvider_Desktop> record)
    : _record(std::move(record)) {
    if (!_record) throw Engine::ArgumentNullException("record");
}

int NotificationsProvider_Web::ScheduleNotification(const std::string& title, const std::string& text,
                                                    std::chrono::local_seconds fireTime, std::chrono::seconds period,
                                                    const std::optional<std::string>& largeIcon,
                                                    const std::optional<std::string>& smallIcon) {
    const int id = _record->ScheduleNotification(title, text, fireTime, period, largeIcon, smallIcon);
    Engine::BrowserPhone::ScheduleNotification(title, text, fireTime, period);
    return id;
}

void NotificationsProvider_Web::CancelAllScheduledNotifications() {
    _record->CancelAllScheduledNotifications();
    Engine::BrowserPhone::CancelNotifications();
}

}  // namespace Tovera::Notifications
