#pragma once

// Makes the notifications provider of the platform the game runs on: on the desktop the
// provider that records to the data folder, in the browser one that records the same
// and also hands the notifications to the page to show.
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
