#pragma once

// Keeps the system status bar's icons readable over the theme: dark icons over the
// light theme, light ones over the dark, set again at every change of theme.
//
//     StatusBarPolicy statusBar(themes, themesProvider);
//     statusBar.Update();   // once more after start-up, when the bar is ready

#include "engine/core/Subscription.h"

namespace ColorThemes {
class IQuendaThemesManager;
class QuendaThemesProvider;
}  // namespace ColorThemes

namespace App {

class StatusBarPolicy {
public:
    // Both must outlive the policy.
    StatusBarPolicy(ColorThemes::IQuendaThemesManager& themes, const ColorThemes::QuendaThemesProvider& themesProvider);

    // Sets the style for the current theme; nothing before the first theme is set. A
    // theme the provider has no key for is an ArgumentOutOfRangeException.
    void Update();

private:
    ColorThemes::IQuendaThemesManager& _themes;
    const ColorThemes::QuendaThemesProvider& _themesProvider;
    Engine::Subscription _themeChanged;
};

}  // namespace App
