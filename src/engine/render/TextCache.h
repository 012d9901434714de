#pragma once

// Rasterised runs of text, shared by every label that shows the same words at the same
// size and weight (the 225 cells of a field showing "1".."9" make nine bitmaps, not 225).
// Labels keep the bitmaps they use; the cache only remembers them weakly, so a text no
// label shows any more is freed with its last user.
//
//     auto bitmap = Engine::TextCache::Shared().Get({Engine::FontWeight::Bold, 28}, "7");
//
// The glyphs are white: the label's vertex colour tints them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/FontStyle.h"

namespace Engine {

class TextCache {
public:
    static TextCache& Shared();

    // Null for empty text.
    std::shared_ptr<const Bitmap> Get(FontKey key, std::string_view utf8);

    // How many runs were rasterised since start-up: a frame that changes no text adds 0.
    std::uint64_t RasterizeCount() const { return _rasterized; }

private:
    TextCache() = default;

    std::unordered_map<std::string, std::weak_ptr<const Bitmap>> _entries;
    std::string _key;
    std::uint64_t _rasterized = 0;
    std::size_t _sweepAt = 256;
};

}  // namespace Engine
