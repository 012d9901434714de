#pragma once

// The interface font (DejaVu Sans, found where the platform keeps it: see SystemFonts)
// opened at the pixel sizes the labels ask for, with text measurement. One library serves the process: fonts are
// read-only and opening one is slow, so every label and every test shares it.
//
//     Engine::FontLibrary& fonts = Engine::FontLibrary::Shared();
//     int width = fonts.MeasureWidth({Engine::FontWeight::Bold, 32}, "12");
//
// Sizes are clamped to 1..512 pixels. If the platform has no such family, the first
// scalable font it knows is used and a warning is logged; with no font at all,
// InvalidOperationException says so.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/FontStyle.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for it
struct SDL_Surface;

namespace Engine {

struct FontMetrics {
    int ascent = 0;
    int descent = 0;  // negative, below the baseline
    int lineHeight = 0;
};

class FontLibrary {
public:
    static FontLibrary& Shared();

    // The file the platform matches for a pattern such as "DejaVu Sans:bold"; empty if none.
    static std::filesystem::path FindFontFile(std::string_view pattern);

    FontMetrics Metrics(FontKey key);
    // Width in pixels of a run of UTF-8 text (0 for an empty one).
    int MeasureWidth(FontKey key, std::string_view utf8);
    // White glyphs on transparency, ARGB; the caller frees it. Null for empty text.
    SDL_Surface* Rasterize(FontKey key, std::string_view utf8);

    const std::filesystem::path& FontFile(FontWeight weight) const;

private:
    FontLibrary();
    ~FontLibrary() = delete;  // lives to the end of the process
    TTF_Font* Open(FontKey key);

    std::filesystem::path _regular;
    std::filesystem::path _bold;
    std::map<std::pair<int, int>, TTF_Font*> _open;  // (weight, size)
    std::string _scratch;
};

}  // namespace Engine
