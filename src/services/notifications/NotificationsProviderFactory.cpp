/*
 * Builds the desktop notifications provider over a writer for its record file in the data folder
 * and returns it through the interface. Making the provider already records its channel, so each
 * Create call asks for another channel record.
 */
#include "services/notifications/NotificationsProviderFactory.h"

#include "services/notifications/NotificationsProvider_Desktop.h"

namespace Tovera::Notifications {

std::shared_ptr<INotificationsProvider> NotificationsProviderFactory::Create(const std::filesystem::path& dataFolder,
                                                                             std::optional<std::string> largeIconDefault,
                                                                             std::optional<std::string> smallIconDefault) {
    return std::make_shared<NotificationsProvider_Desktop>(
        Tovera::Analytics::JsonLinesWriter(dataFolder, NotificationsProvider_Desktop::FileName), std::move(largeIconDefault),
        std::move(smallIconDefault));
}

}  // namespace Tovera::Notifications
