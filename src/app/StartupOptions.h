#pragma once

// What the desktop start-up needs from its caller beyond the engine: the data folder
// (databases, analytics and notification records live there) and, optionally, the
// advertising controller to use instead of the process-wide one (a test's fake).

#include <filesystem>

namespace Ads {
class IAdsController;
}

namespace App {

struct StartupOptions {
    std::filesystem::path dataFolder;
    // Null: Ads::AdsController::instance().
    Ads::IAdsController* ads = nullptr;
    // The preferences file could not be read and was set aside at load: the settings are
    // back at their defaults, and the player is told once.
    bool preferencesReset = false;
};

}  // namespace App
