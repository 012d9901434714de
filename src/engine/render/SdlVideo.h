#pragma once

// Counted start of SDL's video subsystem, so renderers, windows and
// fonts can be made in any order (and tests can make many) without each starting SDL
// again. Internal to the engine's render and platform files.

namespace Engine {

class SdlVideo {
public:
    // Throws InvalidOperationException with SDL's reason when video cannot start.
    static void Acquire();
    static void Release();
};

}  // namespace Engine
