#pragma once

// Fixed places the interface refers to.
//
//     std::filesystem::path db = UI::Constants::UserDatabasePath(dataFolder.Path());

#include <filesystem>

namespace UI::Constants {

// The player's own database in the data folder.
std::filesystem::path UserDatabasePath(const std::filesystem::path& dataFolder);

}  // namespace UI::Constants
