#pragma once

// The game's themes by key, read from "themes.json" among the packaged resources:
//
//     { "Light": { "background": "#F4F1EA", ... }, "Dark": { ... } }
//
// Both themes must be there and hold the same keys, so switching never meets a key one
// of them lacks; a file that breaks this is a FormatException naming what is wrong.

#include <cstddef>
#include <map>
#include <string_view>

#include "themes/QuendaThemeConfig.h"
#include "themes/QuendaThemeKey.h"

namespace ColorThemes {

class QuendaThemesProvider {
public:
    explicit QuendaThemesProvider(std::map<QuendaThemeKey, QuendaThemeConfig> themes) : m_themes(std::move(themes)) {}

    // A text over MaxFileBytes is refused unparsed, as a FormatException naming source.
    static QuendaThemesProvider FromJson(std::string_view json, std::string_view source);
    // Far above two themes' colour tables (a few kilobytes).
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    static QuendaThemesProvider FromResource(std::string_view path = "themes.json");

    // Throws KeyNotFoundException for a key with no theme.
    const QuendaThemeConfig& GetThemeById(QuendaThemeKey key) const;
    const QuendaThemeConfig* TryGetThemeById(QuendaThemeKey key) const;
    const QuendaThemeConfig& operator[](QuendaThemeKey key) const { return GetThemeById(key); }

    // Movable only while no manager holds one of its themes.
    QuendaThemesProvider(QuendaThemesProvider&&) = default;
    QuendaThemesProvider& operator=(QuendaThemesProvider&&) = default;

private:
    std::map<QuendaThemeKey, QuendaThemeConfig> m_themes;
};

}  // namespace ColorThemes
