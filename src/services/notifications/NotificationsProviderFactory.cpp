#include "services/notifications/NotificationsProviderFactory.h"

#include "engine/core/Log.h"
#include "services/notifications/NotificationsProvider_Desktop.h"
#if defined(__EMSCRIPTEN__)
#include "services/notifications/browser/NotificationsProvider_Web.h"
#endif

namespace Tovera::Notifications {

std::shared_ptr<INotificationsProvider> NotificationsProviderFactory::Create(const std::filesystem::path& dataFolder,
                                                                             std::optional<std::string> largeIconDefault,
                                                                             std::optional<std::string> smallIconDefault,
                                                                             SystemdUserTimer::Runner runner) {
    std::optional<SystemdUserTimer> timer;
    if (runner) {
        if (auto notifySend = SystemdUserTimer::DesktopAllows()) {
            timer.emplace(std::move(runner), SystemdUserTimer::UnitPrefixFor(dataFolder), *notifySend);
            Engine::Log::Information("Reminders show as desktop notifications through systemd user timers");
        } else {
            Engine::Log::Information(
                "Reminders are only recorded: no systemd user manager, session bus or notify-send on this desktop");
        }
    }
    auto record = std::make_unique<NotificationsProvider_Desktop>(
        Tovera::Analytics::JsonLinesWriter(dataFolder, NotificationsProvider_Desktop::FileName), std::move(largeIconDefault),
        std::move(smallIconDefault), std::move(timer));
#if defined(__EMSCRIPTEN__)
    // The browser shows them as well, where the player allows it.
    return std::make_shared<NotificationsProvider_Web>(std::move(record));
#else
    return record;
#endif
}

}  // namespace Tovera::Notifications
