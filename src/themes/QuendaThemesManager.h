#pragma once

// The game's colour themes service: which of the two themes is current, its colours by
// key, and a notification on every switch. Start-up makes one over the themes read
// from "themes.json" and picks Light or Dark; the window services record hands it on.
// With high contrast on (the desktop asks for it) the current theme's high-contrast
// look stands in for it where the file has one; the key stays Light or Dark.
//
//     ColorThemes::QuendaThemesManager themes(provider);   // provider outlives it
//     Engine::Subscription onTheme = themes.ThemeChanged().Subscribe([](const QuendaThemeConfig& theme) { ... });
//     themes.SetTheme(ColorThemes::QuendaThemeKey::Dark);
//     themes.GetColor(ColorThemes::ColorKeys::TextPrimary);
//
// There is one implementation: tests use it over a small provider of their own.

#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "themes/QuendaThemeConfig.h"
#include "themes/QuendaThemeKey.h"

namespace ColorThemes {

class QuendaThemesProvider;

class QuendaThemesManager final {
public:
    explicit QuendaThemesManager(const QuendaThemesProvider& themes) : _themes(themes) {}
    QuendaThemesManager(const QuendaThemesManager&) = delete;
    QuendaThemesManager& operator=(const QuendaThemesManager&) = delete;

    // Null until the first SetTheme.
    const QuendaThemeConfig* CurrentTheme() const { return _currentTheme; }
    // Empty until the first SetTheme.
    std::optional<QuendaThemeKey> CurrentKey() const { return _currentKey; }
    // Raised by every SetTheme, also when that theme is current already, so a listener
    // can always repaint on request.
    Engine::Event<const QuendaThemeConfig&>& ThemeChanged() { return _themeChanged; }

    // Throws KeyNotFoundException for a key the provider has no theme for.
    void SetTheme(QuendaThemeKey key);
    bool HighContrast() const { return _highContrast; }
    // A change repaints the current theme in its other look (nothing before SetTheme).
    void SetHighContrast(bool highContrast);
    // Throws InvalidOperationException before the first SetTheme, KeyNotFoundException
    // for a key the theme lacks.
    Engine::Color GetColor(std::string_view key) const;

private:
    const QuendaThemesProvider& _themes;
    const QuendaThemeConfig* _currentTheme = nullptr;
    std::optional<QuendaThemeKey> _currentKey;
    bool _highContrast = false;
    Engine::Event<const QuendaThemeConfig&> _themeChanged;
};

}  // namespace ColorThemes
