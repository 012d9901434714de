#include "engine/platform/WindowPlatform.h"

#include "engine/platform/desktop/SdlPlatform.h"

namespace Engine {

std::unique_ptr<PlatformBackend> WindowPlatform::Create(SDL_Window* window) { return std::make_unique<SdlPlatform>(window); }

float WindowPlatform::Density(SDL_Window* window) {
    return window ? SdlPlatform::DetectDensity(window) : SdlPlatform::DetectDensity();
}

}  // namespace Engine
