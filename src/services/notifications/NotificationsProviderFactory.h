#pragma once

// Makes the notifications provider of the platform the game runs on: on the desktop the
// provider that records to the data folder, in the browser one that records the same
// and also hands the notifications to the page to show. Given a way to run programs, the
// desktop's also shows them through systemd user timers where the desktop allows them
// (SystemdUserTimer::DesktopAllows), so the reminder appears while the game is closed.
//
//     auto provider = NotificationsProviderFactory::Create(dataFolder.Path(), "large", "small");
//     auto shown = NotificationsProviderFactory::Create(dataFolder.Path(), "large", "small", runner);

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/notifications/INotificationsProvider.h"
#include "services/notifications/SystemdUserTimer.h"

namespace Tovera::Notifications {

class NotificationsProviderFactory {
public:
    NotificationsProviderFactory() = delete;

    static std::shared_ptr<INotificationsProvider> Create(const std::filesystem::path& dataFolder,
                                                          std::optional<std::string> largeIconDefault = std::nullopt,
                                                          std::optional<std::string> smallIconDefault = std::nullopt,
                                                          SystemdUserTimer::Runner runner = nullptr);
};

}  // namespace Tovera::Notifications
