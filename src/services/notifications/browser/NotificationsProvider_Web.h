#pragma once

// The browser's notifications provider. It records everything to "notifications.jsonl"
// in the data folder exactly as the desktop provider does (that provider keeps the
// record), and hands each scheduled notification to the page as well, which shows it
// as a real notification where the player lets the browser show them. What the page
// can do once it is closed is limited: see packaging/web/quenda-phone.js.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "services/notifications/INotificationsProvider.h"
#include "services/notifications/NotificationsProvider_Desktop.h"

namespace Tovera::Notifications {

class NotificationsProvider_Web final : public INotificationsProvider {
public:
    // record must not be null (ArgumentNullException naming "record").
    explicit NotificationsProvider_Web(std::unique_ptr<NotificationsProvider_Desktop> record);

    int ScheduleNotification(const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                             std::chrono::seconds period, const std::optional<std::string>& largeIcon = std::nullopt,
                             const std::optional<std::string>& smallIcon = std::nullopt) override;
    void CancelAllScheduledNotifications() override;

private:
    std::unique_ptr<NotificationsProvider_Desktop> _record;
};

}  // namespace Tovera::Notifications
