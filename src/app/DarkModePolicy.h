#pragma once

// Keeps the theme in line with the dark-mode settings: the system's colour scheme while
// the player follows it (SyncDarkMode), the player's own choice (DarkMode) otherwise. It
// looks again when either setting changes, when the desktop says its appearance changed
// and when the application regains focus (a system that cannot tell may have changed
// meanwhile); a change it makes is told to analytics once analytics has started. The
// system's wish for high contrast is followed at the same moments.
//
//     DarkModePolicy darkMode(settings, native.Application(), focusEvent, appearanceEvent, themes, analytics);
//     themes.SetHighContrast(darkMode.HighContrast());
//     themes.SetTheme(darkMode.InEffect() ? QuendaThemeKey::Dark : QuendaThemeKey::Light);

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace Analytics {
class IQuendaAnalytics;
}
namespace ColorThemes {
class QuendaThemesManager;
}
namespace Data {
class SettingsProvider;
}
namespace Tovera::NativeUtils {
class IApplicationUtils;
}

namespace App {

class DarkModePolicy {
public:
    // Everything passed must outlive the policy; analytics may be null.
    // The application bridge tells the system's colour scheme and contrast.
    DarkModePolicy(Data::SettingsProvider& settings, Tovera::NativeUtils::IApplicationUtils& application,
                   Engine::Event<bool>& applicationFocus, Engine::Event<>& appearanceChanged,
                   ColorThemes::QuendaThemesManager& themes, Analytics::IQuendaAnalytics* analytics);

    // True when dark mode is in effect (following the system or the setting).
    bool InEffect() const;
    // True when the system asks for high contrast, which the themes then show.
    bool HighContrast() const;
    // Sets the theme dark mode asks for, unless it is on already.
    void Update();

private:
    Data::SettingsProvider& _settings;
    Tovera::NativeUtils::IApplicationUtils& _application;
    ColorThemes::QuendaThemesManager& _themes;
    Analytics::IQuendaAnalytics* _analytics;
    Engine::Subscription _syncChanged;
    Engine::Subscription _darkChanged;
    Engine::Subscription _focus;
    Engine::Subscription _appearance;
};

}  // namespace App
