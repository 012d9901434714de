#include "themes/ThemedBase.h"

#include "engine/scene/ServiceScope.h"
#include "themes/QuendaThemesManager.h"

namespace ColorThemes {

void ThemedBase::Awake() {
    _themesManager = Engine::ServiceScope::Find<::ColorThemes::QuendaThemesManager>(GetGameObject());
    if (!_themesManager || !_themesManager->CurrentTheme()) return;
    _lastTheme = _themesManager->CurrentTheme();
    OnThemeChanged(*_lastTheme);
}

void ThemedBase::OnEnable() {
    if (!_themesManager) _themesManager = Engine::ServiceScope::Find<::ColorThemes::QuendaThemesManager>(GetGameObject());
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

}  // namespace ColorThemes
