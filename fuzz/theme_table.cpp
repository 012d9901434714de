// The theme table (themes.json): FromJson gives both themes with the same keys, or a
// FormatException naming what is wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "themes/QuendaThemesProvider.h"

using ColorThemes::QuendaThemeKey;
using ColorThemes::QuendaThemesProvider;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto themes = QuendaThemesProvider::FromJson(text, "fuzz.json");
        if (themes.GetThemeById(QuendaThemeKey::Light).Keys() != themes.GetThemeById(QuendaThemeKey::Dark).Keys()) std::abort();
    } catch (const Engine::FormatException&) {
    }
    return 0;
}
