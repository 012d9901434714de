#pragma once

// Keeps the system status bar's icons readable over the theme: dark icons over the
// light theme, light ones over the dark, set again at every change of theme.
//
//     StatusBarPolicy statusBar(themes);
//     statusBar.Update();   // once more after start-up, when the bar is ready

#include "engine/core/Subscription.h"

namespace ColorThemes {
class QuendaThemesManager;
}

namespace App {

class StatusBarPolicy {
public:
    // The themes must outlive the policy.
    explicit StatusBarPolicy(ColorThemes::QuendaThemesManager& themes);

    // Sets the style for the current theme; nothing before the first theme is set.
    void Update();

private:
    ColorThemes::QuendaThemesManager& _themes;
    Engine::Subscription _themeChanged;
};

}  // namespace App
