#pragma once

// Keeps the system status bar's icons readable over the theme: dark icons over the
// light theme, light ones over the dark, set again at every change of theme.
//
//     StatusBarPolicy statusBar(themes, native.StatusBar());
//     statusBar.Update();   // once more after start-up, when the bar is ready

#include "engine/core/Subscription.h"

namespace ColorThemes {
class QuendaThemesManager;
}
namespace Tovera::NativeUtils {
class IStatusBarUtils;
}

namespace App {

class StatusBarPolicy {
public:
    // Both must outlive the policy.
    StatusBarPolicy(ColorThemes::QuendaThemesManager& themes, Tovera::NativeUtils::IStatusBarUtils& statusBar);

    // Sets the style for the current theme; nothing before the first theme is set.
    void Update();

private:
    ColorThemes::QuendaThemesManager& _themes;
    Tovera::NativeUtils::IStatusBarUtils& _statusBarUtils;
    Engine::Subscription _themeChanged;
};

}  // namespace App
