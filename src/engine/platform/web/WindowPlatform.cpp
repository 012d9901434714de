#include "engine/platform/WindowPlatform.h"

#include "engine/platform/web/BrowserPlatform.h"

namespace Engine {

std::unique_ptr<PlatformBackend> WindowPlatform::Create(SDL_Window*) { return std::make_unique<BrowserPlatform>(); }

float WindowPlatform::Density(SDL_Window*) { return BrowserPlatform().DisplayDensity(); }

}  // namespace Engine
