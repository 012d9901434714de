#include "engine/render/TextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/render/FontLibrary.h"

namespace Engine {

TextCache& TextCache::Shared() {
    static TextCache* cache = new TextCache();
    return *cache;
}

std::shared_ptr<const Bitmap> TextCache::Get(FontKey key, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    _key.clear();
    _key += static_cast<char>('0' + static_cast<int>(key.weight));
    _key += std::to_string(key.pixelSize);
    _key += ':';
    _key += utf8;
    if (auto it = _entries.find(_key); it != _entries.end())
        if (auto alive = it->second.lock()) return alive;

    SDL_Surface* glyphs = FontLibrary::Shared().Rasterize(key, utf8);
    std::shared_ptr<Bitmap> bitmap;
    if (!glyphs) {
        bitmap = std::make_shared<Bitmap>(0, 0);
    } else {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        bitmap = std::make_shared<Bitmap>(rgba ? rgba->w : 0, rgba ? rgba->h : 0);
        if (rgba) {
            SDL_LockSurface(rgba);
            std::uint8_t* out = bitmap->MutablePixels();
            for (int row = 0; row < rgba->h; ++row)
                std::memcpy(out + static_cast<std::ptrdiff_t>(row) * bitmap->Pitch(),
                            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                            static_cast<std::size_t>(bitmap->Pitch()));
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    ++_rasterized;
    _entries[_key] = bitmap;
    // Drop the expired entries now and then so the map stays as small as what is shown.
    if (_entries.size() >= _sweepAt) {
        std::erase_if(_entries, [](const auto& e) { return e.second.expired(); });
        _sweepAt = std::max<std::size_t>(256, _entries.size() * 2);
    }
    return bitmap;
}

}  // namespace Engine
