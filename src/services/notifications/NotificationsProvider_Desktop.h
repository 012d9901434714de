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

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/JsonLinesWriter.h"
#include "services/notifications/INotificationsProvider.h"
#include "services/notifications/ScheduledNotification.h"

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
                                  std::optional<std::string> smallIconDefault);

    int ScheduleNotification(const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                             std::chrono::seconds period, const std::optional<std::string>& largeIcon = std::nullopt,
                             const std::optional<std::string>& smallIcon = std::nullopt) override;
    void CancelAllScheduledNotifications() override;

    // Scheduled and not cancelled, in the order they were scheduled.
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }

    // "YYYY-MM-DDTHH:MM:SS", no zone: a local wall-clock time.
    static std::string FormatLocal(std::chrono::local_seconds time);

private:
    Tovera::Analytics::JsonLinesWriter _writer;
    std::optional<std::string> _largeIconDefault;
    std::optional<std::string> _smallIconDefault;
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
};

}  // namespace Tovera::Notifications
