#include "themes/QuendaThemesManager.h"

#include "engine/core/Exceptions.h"
#include "themes/QuendaThemesProvider.h"

namespace ColorThemes {

void QuendaThemesManager::SetTheme(QuendaThemeKey key) {
    const QuendaThemeConfig* highContrast = _highContrast ? _themes.TryGetHighContrast(key) : nullptr;
    const QuendaThemeConfig& theme = highContrast ? *highContrast : _themes.GetThemeById(key);
    _currentTheme = &theme;
    _currentKey = key;
    _themeChanged.Raise(theme);
}

void QuendaThemesManager::SetHighContrast(bool highContrast) {
    if (_highContrast == highContrast) return;
    _highContrast = highContrast;
    if (_currentKey) SetTheme(*_currentKey);
}

Engine::Color QuendaThemesManager::GetColor(std::string_view key) const {
    if (!_currentTheme) throw Engine::InvalidOperationException("The themes manager has no theme yet: call SetTheme first");
    return _currentTheme->GetColor(key);
}

}  // namespace ColorThemes
