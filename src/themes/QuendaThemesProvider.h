#pragma once

// The game's themes by key, read from "themes.json" among the packaged resources:
//
//     { "Light": { "background": "#F4F1EA", ... }, "Dark": { ... },
//       "LightHighContrast": { "text_secondary": "#333333", ... }, "DarkHighContrast": { ... } }
//
// Both themes must be there and hold the same keys, so switching never meets a key one
// of them lacks. The high-contrast tables are optional and hold only what differs from
// their theme, which fills in the rest; a key their theme lacks is refused. A file that
// breaks this is a FormatException naming what is wrong.

#include <cstddef>
#include <map>
#include <string_view>

#include "themes/QuendaThemeConfig.h"
#include "themes/QuendaThemeKey.h"

namespace ColorThemes {

class QuendaThemesProvider {
public:
    explicit QuendaThemesProvider(std::map<QuendaThemeKey, QuendaThemeConfig> themes,
                                  std::map<QuendaThemeKey, QuendaThemeConfig> highContrast = {})
        : m_themes(std::move(themes)), m_highContrast(std::move(highContrast)) {}

    // A text over MaxFileBytes is refused unparsed, as a FormatException naming source.
    static QuendaThemesProvider FromJson(std::string_view json, std::string_view source);
    // Far above two themes' colour tables (a few kilobytes).
    static constexpr std::size_t MaxFileBytes = std::size_t{1024} * 1024;
    static QuendaThemesProvider FromResource(std::string_view path = "themes.json");

    // Throws KeyNotFoundException for a key with no theme.
    const QuendaThemeConfig& GetThemeById(QuendaThemeKey key) const;
    const QuendaThemeConfig* TryGetThemeById(QuendaThemeKey key) const;
    const QuendaThemeConfig& operator[](QuendaThemeKey key) const { return GetThemeById(key); }
    // The theme's high-contrast look, whole; null when the file has none for it.
    const QuendaThemeConfig* TryGetHighContrast(QuendaThemeKey key) const;

    // Movable only while no manager holds one of its themes.
    QuendaThemesProvider(QuendaThemesProvider&&) = default;
    QuendaThemesProvider& operator=(QuendaThemesProvider&&) = default;

private:
    std::map<QuendaThemeKey, QuendaThemeConfig> m_themes;
    std::map<QuendaThemeKey, QuendaThemeConfig> m_highContrast;
};

}  // namespace ColorThemes
