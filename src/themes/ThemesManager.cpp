/*
 * Refers to the chosen theme by pointer, so that theme must outlive its use here.
 */
#include "themes/ThemesManager.h"

#include "engine/core/Exceptions.h"

namespace Tovera::ColorThemes {

void ThemesManager::SetTheme(const IThemeConfig& theme) {
    // Set before the event, so listeners reading CurrentTheme already see the new theme.
    _currentTheme = &theme;
    _themeChanged.Raise(theme);
}

Engine::Color ThemesManager::GetColor(std::string_view key) const {
    if (!_currentTheme) throw Engine::InvalidOperationException("ThemesManager has no theme yet: call SetTheme first");
    return _currentTheme->GetColor(key);
}

}  // namespace Tovera::ColorThemes
