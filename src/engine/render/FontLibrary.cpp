#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemFonts.h"

namespace Engine {

namespace {

constexpr int MinPixelSize = 1;
constexpr int MaxPixelSize = 512;

}  // namespace

// Allocated and never deleted, so the fonts stay usable even while other static objects are
// destroyed at exit.
FontLibrary& FontLibrary::Shared() {
    static FontLibrary* library = new FontLibrary();
    return *library;
}

std::filesystem::path FontLibrary::FindFontFile(std::string_view pattern) { return SystemFonts::Find(pattern); }

FontLibrary::FontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw InvalidOperationException(std::string("Cannot start the font renderer: ") + TTF_GetError());
    _regular = FindFontFile("DejaVu Sans");
    _bold = FindFontFile("DejaVu Sans:bold");
    if (_regular.empty()) throw InvalidOperationException("No font found: install fonts-dejavu-core (scripts/setup does).");
    // From here on neither path is empty, so FontFile has a file to give for either weight.
    if (_bold.empty()) _bold = _regular;
    // Fontconfig answers with its nearest font when the family is absent, so only the file's name
    // reveals a substitution.
    if (_regular.filename().string().find("DejaVuSans") == std::string::npos)
        Log::Warning("DejaVu Sans is not installed; using {0} instead", _regular.string());
}

const std::filesystem::path& FontLibrary::FontFile(FontWeight weight) const {
    return weight == FontWeight::Bold ? _bold : _regular;
}

TTF_Font* FontLibrary::Open(FontKey key) {
    // Clamped before the lookup, so requests for 600 and 900 share the one entry at 512.
    int size = std::clamp(key.pixelSize, MinPixelSize, MaxPixelSize);
    auto id = std::make_pair(static_cast<int>(key.weight), size);
    if (auto it = _open.find(id); it != _open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(FontFile(key.weight).string().c_str(), size);
    if (!font) throw InvalidOperationException(std::string("Cannot open the font: ") + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Stored only after a successful open, so a failed key is tried again on the next call.
    _open.emplace(id, font);
    return font;
}

FontMetrics FontLibrary::Metrics(FontKey key) {
    TTF_Font* font = Open(key);
    return {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int FontLibrary::MeasureWidth(FontKey key, std::string_view utf8) {
    if (utf8.empty()) return 0;
    // SDL_ttf needs a null-terminated string; reusing the member saves an allocation on most
    // calls.
    _scratch.assign(utf8);
    int w = 0, h = 0;
    // Text that cannot be measured counts as zero wide, while a font that cannot be opened throws
    // from Open.
    if (TTF_SizeUTF8(Open(key), _scratch.c_str(), &w, &h) != 0) return 0;
    return w;
}

SDL_Surface* FontLibrary::Rasterize(FontKey key, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    _scratch.assign(utf8);
    // White lets the vertex colour tint the text later. The result is also null when rendering
    // fails, so callers must check it.
    return TTF_RenderUTF8_Blended(Open(key), _scratch.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace Engine
