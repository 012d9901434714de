#pragma once

// Which face of the interface font a text uses, and the key of one rasterised size.

#include <cstddef>
#include <functional>

namespace Engine {

enum class FontWeight { Regular, Bold };

struct FontKey {
    FontWeight weight = FontWeight::Regular;
    int pixelSize = 16;  // glyph height in physical pixels
    bool operator==(const FontKey&) const = default;
};

}  // namespace Engine
