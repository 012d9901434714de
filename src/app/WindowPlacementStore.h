#pragma once

// The game window's placement kept with the preferences ("window.x", "window.y",
// "window.width", "window.height", "window.fullscreen"), so the next start opens the
// window where the player left it. Stored values that cannot be a window (a missing
// key, a size of zero or beyond 16384, a flag other than 0 or 1) read as none, with a
// warning, and the window opens at its default; whether the placement still fits the
// displays is the window's own check when it opens.
//
//     options.placement = App::WindowPlacementStore::Load(preferences);
//     ... the window loop ...
//     if (auto placement = host.CurrentPlacement()) App::WindowPlacementStore::Save(preferences, *placement);

#include <optional>

#include "engine/platform/AppHostOptions.h"

namespace Engine {
class PreferenceStore;
}

namespace App {

class WindowPlacementStore {
public:
    static std::optional<Engine::WindowPlacement> Load(const Engine::PreferenceStore& preferences);
    // Writes the five keys and saves the store; throws the store's StorageException.
    static void Save(Engine::PreferenceStore& preferences, const Engine::WindowPlacement& placement);
};

}  // namespace App
