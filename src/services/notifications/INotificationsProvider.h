#pragma once

// Local notifications as the operating system keeps them: schedule one (optionally
// repeating) and cancel every scheduled one of the game. Times are local wall-clock
// times, as a reminder "on Friday at 18:58" means wherever the player is.

#include <chrono>
#include <optional>
#include <string>

namespace Tovera::Notifications {

class INotificationsProvider {
public:
    virtual ~INotificationsProvider() = default;

    // Returns the id the notifications package gives the notification. period is the
    // repeat interval (zero: fire once). A missing icon means the provider's default.
    virtual int ScheduleNotification(const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                                     std::chrono::seconds period, const std::optional<std::string>& largeIcon = std::nullopt,
                                     const std::optional<std::string>& smallIcon = std::nullopt) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Tovera::Notifications
