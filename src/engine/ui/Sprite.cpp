/*
 * Measures a region's shape in bitmap pixels, avoiding division by zero.
 */
#include "engine/ui/Sprite.h"

namespace Engine::UI {

float Sprite::AspectRatio() const {
    if (!IsValid() || uv.height <= 0) return 1.0f;
    return (bitmap->Width() * uv.width) / (bitmap->Height() * uv.height);
}

}  // namespace Engine::UI
