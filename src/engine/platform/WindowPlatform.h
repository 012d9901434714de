#pragma once

// The platform backend a host with a window serves the game with, one per platform:
// SdlPlatform on the desktop, BrowserPlatform in the browser build; and the density of
// the screen the window is on (the desktop's scale or display DPI, the page's
// devicePixelRatio).
//
//     Engine::Platform::SetBackend(Engine::WindowPlatform::Create(window));
//     float density = Engine::WindowPlatform::Density(window);   // null: before the window

#include <memory>

#include "engine/platform/PlatformBackend.h"

struct SDL_Window;

namespace Engine {

class WindowPlatform {
public:
    static std::unique_ptr<PlatformBackend> Create(SDL_Window* window);
    // Pixels per density-independent unit, in quarter steps from 1 to 4 on the desktop.
    static float Density(SDL_Window* window);
};

}  // namespace Engine
