#pragma once

// What the desktop start-up needs from its caller beyond the engine: the data folder
// (databases, analytics and notification records live there) and, optionally, the
// advertising controller to use instead of the process-wide one (a test's fake).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/records/PuzzleImport.h"

namespace Ads {
class IAdsController;
}
namespace Engine {
class PreferenceStore;
}
namespace Tovera::NativeUtils {
class NativeUtil;
}

namespace App {

struct StartupOptions {
    std::filesystem::path dataFolder;
    // The preference store of that folder (required; ArgumentNullException without it). It
    // must outlive start-up's object.
    Engine::PreferenceStore* preferences = nullptr;
    // Null: the house adverts (Ads::AdsController::CreateDefault()).
    Ads::IAdsController* ads = nullptr;
    // The native bridges (the platform's, or a test's fakes); they must outlive the
    // interface. Null: the desktop forms without platform hooks, owned by start-up.
    Tovera::NativeUtils::NativeUtil* native = nullptr;
    // The preferences file could not be read and was set aside at load: the settings are
    // back at their defaults, and the player is told once.
    bool preferencesReset = false;
    // The preferences file that the game may not read (its permission), left as it is:
    // the session runs on defaults in memory, and the player is told once. Empty when read.
    std::optional<std::filesystem::path> preferencesUnreadable;
    // A checked puzzle to play (--play): its game opens once consent and the first start's
    // tutorial are done.
    std::optional<Game::Levels::PuzzleImport::Result> puzzle;
    // Runs a program by its argument vector and returns its exit status (negative when
    // it could not run): with it the weekly reminder becomes a desktop notification where
    // the desktop allows. Empty (offscreen runs, tests): the reminder is only recorded.
    std::function<int(const std::vector<std::string>& argv)> runCommand;
};

}  // namespace App
