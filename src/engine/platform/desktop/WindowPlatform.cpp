#include "engine/platform/WindowPlatform.h"

#include "engine/platform/SdlPlatform.h"

namespace Engine {

std::unique_ptr<PlatformBackend> WindowPlatform::Create(SDL_Window* window) { return std::make_unique<SdlPlatform>(window); }

}  // namespace Engine
