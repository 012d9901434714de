#pragma once

// The desktop notifications provider. A desktop has no notification centre the game
// uses, so the provider keeps the scheduled notifications itself and records everything
// it is asked to "notifications.jsonl" in the data folder:
//
//     {"time":"...Z","kind":"channel","id":"default_channel","name":"Default Channel",
//      "description":"Generic notifications","importance":3}
//     {"time":"...Z","kind":"schedule","id":1,"channel":"default_channel","title":"...","text":"...",
//      "fire_time":"2026-12-25T18:58:00","period_seconds":604800,"large_icon":"large","small_icon":"small"}
//     {"time":"...Z","kind":"cancel_all","cancelled":1}
//
// The channel is registered when the provider is made. An icon not given to
// ScheduleNotification is the default one, else the empty text. Ids start at 1 and
// grow with every notification the provider schedules.
//
// Given a systemd user timer (where the desktop allows one), each notification is also
// handed to it, so the desktop shows it while the game is not running, and cancelling
// stops the timers too (also the last run's, as the next start cancels everything). The
// records then say what systemd took: "systemd_unit" (the timer's name, null when it
// refused) on a schedule and "systemd_stopped" on a cancel.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/JsonLinesWriter.h"
#include "services/notifications/INotificationsProvider.h"
#include "services/notifications/ScheduledNotification.h"
#include "services/notifications/SystemdUserTimer.h"

namespace Tovera::Notifications {

class NotificationsProvider_Desktop final : public INotificationsProvider {
public:
    static constexpr const char* FileName = "notifications.jsonl";
    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    // The platform's default importance.
    static constexpr int ChannelImportance = 3;

    NotificationsProvider_Desktop(Tovera::Analytics::JsonLinesWriter writer, std::optional<std::string> largeIconDefault,
                                  std::optional<std::string> smallIconDefault,
                                  std::optional<SystemdUserTimer> timer = std::nullopt);

    int ScheduleNotification(const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                             std::chrono::seconds period, const std::optional<std::string>& largeIcon = std::nullopt,
                             const std::optional<std::string>& smallIcon = std::nullopt) override;
    void CancelAllScheduledNotifications() override;

    // Scheduled and not cancelled, in the order they were scheduled.
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    // Whether notifications also go to a systemd user timer.
    bool ShowsOnTheDesktop() const { return _timer.has_value(); }

    // "YYYY-MM-DDTHH:MM:SS", no zone: a local wall-clock time.
    static std::string FormatLocal(std::chrono::local_seconds time);

private:
    Tovera::Analytics::JsonLinesWriter _writer;
    std::optional<std::string> _largeIconDefault;
    std::optional<std::string> _smallIconDefault;
    std::optional<SystemdUserTimer> _timer;
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
};

}  // namespace Tovera::Notifications
