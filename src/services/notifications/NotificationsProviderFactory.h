#pragma once

// Makes the notifications provider of the platform the game runs on; this build knows
// only the desktop, whose provider records to the data folder.
//
//     auto provider = NotificationsProviderFactory::Create(dataFolder.Path(), "large", "small");

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/notifications/INotificationsProvider.h"

namespace Tovera::Notifications {

class NotificationsProviderFactory {
public:
    NotificationsProviderFactory() = delete;

    static std::shared_ptr<INotificationsProvider> Create(const std::filesystem::path& dataFolder,
                                                          std::optional<std::string> largeIconDefault = std::nullopt,
                                                          std::optional<std::string> smallIconDefault = std::nullopt);
};

}  // namespace Tovera::Notifications
