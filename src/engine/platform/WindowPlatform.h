#pragma once

// The platform backend a host with a window serves the game with, one per platform:
// SdlPlatform on the desktop, BrowserPlatform in the browser build.
//
//     Engine::Platform::SetBackend(Engine::WindowPlatform::Create(window));

#include <memory>

#include "engine/platform/PlatformBackend.h"

struct SDL_Window;

namespace Engine {

class WindowPlatform {
public:
    static std::unique_ptr<PlatformBackend> Create(SDL_Window* window);
};

}  // namespace Engine
