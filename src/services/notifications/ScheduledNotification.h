#pragma once

// One notification as the desktop provider keeps it until it is cancelled.

#include <chrono>
#include <string>

namespace Tovera::Notifications {

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::local_seconds fireTime{};
    std::chrono::seconds period{};
    std::string largeIcon;
    std::string smallIcon;

    bool operator==(const ScheduledNotification&) const = default;
};

}  // namespace Tovera::Notifications
