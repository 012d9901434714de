#include "app/DarkModePolicy.h"

#include "data/settings/SettingsProvider.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/NativeUtil.h"
#include "themes/IQuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace App {

DarkModePolicy::DarkModePolicy(UI::Windows::SettingsProvider& settings, Engine::Event<bool>& applicationFocus,
                               ColorThemes::IQuendaThemesManager& themes, const ColorThemes::QuendaThemesProvider& themesProvider,
                               Analytics::IQuendaAnalytics* analytics)
    : _settings(settings), _themes(themes), _themesProvider(themesProvider), _analytics(analytics) {
    _syncChanged = settings.SyncDarkModeChanged.Subscribe([this](bool) { Update(); });
    _darkChanged = settings.DarkModeChanged.Subscribe([this](bool) { Update(); });
    _focus = applicationFocus.Subscribe([this](bool hasFocus) {
        if (hasFocus) Update();
    });
}

bool DarkModePolicy::InEffect() const {
    if (_settings.SyncDarkMode()) return Tovera::NativeUtils::NativeUtil::Application().GetSystemDarkThemeEnabled();
    return _settings.DarkMode();
}

void DarkModePolicy::Update() {
    const auto& theme =
        _themesProvider.GetThemeById(InEffect() ? ColorThemes::QuendaThemeKey::Dark : ColorThemes::QuendaThemeKey::Light);
    if (_themes.CurrentTheme() == &theme) return;
    _themes.SetTheme(theme);
    if (_analytics && _analytics->Initialized()) _analytics->SetSettingsDarkMode(_settings.SyncDarkMode(), _settings.DarkMode());
}

}  // namespace App
