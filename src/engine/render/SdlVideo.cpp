#include "engine/render/SdlVideo.h"

#include <SDL.h>

#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
int users = 0;
}

void SdlVideo::Acquire() {
    if (users == 0) {
        // SDL keeps the screen from blanking unless told otherwise; a puzzle left open must
        // not stop the screen locking (a value from the environment still wins).
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1", SDL_HINT_DEFAULT);
        // Without a display (CI, tests) fall back to the offscreen driver rather than fail.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                throw InvalidOperationException(std::string("Cannot start SDL video: ") + SDL_GetError());
        }
    }
    ++users;
}

void SdlVideo::Release() {
    // Video stays up once started: restarting it for every test or renderer costs more
    // than it saves, and the process ends soon after the last user anyway.
    if (users > 0) --users;
}

}  // namespace Engine
