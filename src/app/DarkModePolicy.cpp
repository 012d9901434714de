#include "app/DarkModePolicy.h"

#include "data/settings/SettingsProvider.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/IApplicationUtils.h"
#include "themes/QuendaThemesManager.h"

namespace App {

DarkModePolicy::DarkModePolicy(Data::SettingsProvider& settings, Tovera::NativeUtils::IApplicationUtils& application,
                               Engine::Event<bool>& applicationFocus, Engine::Event<>& appearanceChanged,
                               ColorThemes::QuendaThemesManager& themes, Analytics::IQuendaAnalytics* analytics)
    : _settings(settings), _application(application), _themes(themes), _analytics(analytics) {
    _syncChanged = settings.SyncDarkModeChanged.Subscribe([this](bool) { Update(); });
    _darkChanged = settings.DarkModeChanged.Subscribe([this](bool) { Update(); });
    _focus = applicationFocus.Subscribe([this](bool hasFocus) {
        if (hasFocus) Update();
    });
    _appearance = appearanceChanged.Subscribe([this] { Update(); });
}

bool DarkModePolicy::InEffect() const {
    if (_settings.SyncDarkMode()) return _application.GetSystemDarkThemeEnabled();
    return _settings.DarkMode();
}

bool DarkModePolicy::HighContrast() const { return _application.GetSystemHighContrastEnabled(); }

void DarkModePolicy::Update() {
    // The desktop's contrast holds in either theme, whatever the player chose.
    _themes.SetHighContrast(HighContrast());
    const auto wanted = InEffect() ? ColorThemes::QuendaThemeKey::Dark : ColorThemes::QuendaThemeKey::Light;
    if (_themes.CurrentKey() == wanted) return;
    _themes.SetTheme(wanted);
    if (_analytics && _analytics->Initialized()) _analytics->SetSettingsDarkMode(_settings.SyncDarkMode(), _settings.DarkMode());
}

}  // namespace App
