#pragma once

// Holds the current theme and raises ThemeChanged on every SetTheme, also when the
// theme is the one already current, so a listener can always repaint on request.
//
//     Tovera::ColorThemes::ThemesManager themes;
//     themes.ThemeChanged().Add([](const IThemeConfig& theme) { ... });
//     themes.SetTheme(darkTheme);
//     themes.GetColor("text_primary");

#include "themes/IThemeConfig.h"
#include "themes/IThemesManager.h"

namespace Tovera::ColorThemes {

class ThemesManager : public virtual IThemesManager {
public:
    const IThemeConfig* CurrentTheme() const override { return _currentTheme; }
    Engine::Event<const IThemeConfig&>& ThemeChanged() override { return _themeChanged; }
    void SetTheme(const IThemeConfig& theme) override;
    // Throws InvalidOperationException before the first SetTheme, KeyNotFoundException
    // for a key the theme lacks.
    Engine::Color GetColor(std::string_view key) const override;

private:
    const IThemeConfig* _currentTheme = nullptr;
    Engine::Event<const IThemeConfig&> _themeChanged;
};

}  // namespace Tovera::ColorThemes
