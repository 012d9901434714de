#pragma once

// A picture to draw: a bitmap and the region of it to use (the whole bitmap by default),
// shared by the images and rich-text labels that show it.

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"

namespace Engine::UI {

struct Sprite {
    std::shared_ptr<const Bitmap> bitmap;
    Rect uv{0, 0, 1, 1};  // fractions of the bitmap, v downwards

    bool IsValid() const { return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0; }
    // Width over height of the region; 1 without a bitmap.
    float AspectRatio() const;
};

}  // namespace Engine::UI
