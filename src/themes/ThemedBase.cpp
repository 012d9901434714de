#include "themes/ThemedBase.h"

#include "themes/QuendaThemesManager.h"
#include "themes/ThemesManagerProvider.h"

namespace Tovera::ColorThemes {

void ThemedBase::Awake() {
    _themesManager = ThemesManagerProvider::Instance();
    if (!_themesManager || !_themesManager->CurrentTheme()) return;
    _lastTheme = _themesManager->CurrentTheme();
    OnThemeChanged(*_lastTheme);
}

void ThemedBase::OnEnable() {
    if (!_themesManager) return;
    if (!_themeChanged.Active())
        _themeChanged =
            _themesManager->ThemeChanged().Subscribe([this](const QuendaThemeConfig& theme) { OnThemeChanged(theme); });
    const QuendaThemeConfig* current = _themesManager->CurrentTheme();
    if (current && current != _lastTheme) {
        _lastTheme = current;
        OnThemeChanged(*current);
    }
}

void ThemedBase::OnDisable() { _themeChanged.Reset(); }

}  // namespace Tovera::ColorThemes
