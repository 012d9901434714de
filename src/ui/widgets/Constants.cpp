/*
 * Appends the user database's file name, taken from UserDbProvider, to the given folder without
 * touching the disk.
 */
#include "ui/widgets/Constants.h"

#include "levels/db/UserDbProvider.h"

namespace UI::Constants {

std::filesystem::path UserDatabasePath(const std::filesystem::path& dataFolder) {
    return dataFolder / std::filesystem::path(Data::DbProviders::UserDbProvider::FileName);
}

}  // namespace UI::Constants
