#include "app/StatusBarPolicy.h"

#include "engine/core/Exceptions.h"
#include "services/native/IStatusBarUtils.h"
#include "services/native/StatusBarStyle.h"
#include "themes/QuendaThemesManager.h"

namespace App {

StatusBarPolicy::StatusBarPolicy(ColorThemes::QuendaThemesManager& themes, Tovera::NativeUtils::IStatusBarUtils& statusBar)
    : _themes(themes), _statusBarUtils(statusBar) {
    _themeChanged = themes.ThemeChanged().Subscribe([this](const ColorThemes::QuendaThemeConfig&) { Update(); });
}

void StatusBarPolicy::Update() {
    const auto key = _themes.CurrentKey();
    if (!key) return;
    using Tovera::NativeUtils::StatusBarStyle;
    switch (*key) {
        case ColorThemes::QuendaThemeKey::Light:
            _statusBarUtils.SetStyle(StatusBarStyle::DarkForeground);
            break;
        case ColorThemes::QuendaThemeKey::Dark:
            _statusBarUtils.SetStyle(StatusBarStyle::LightForeground);
            break;
        default:
            throw Engine::ArgumentOutOfRangeException("key", "The theme has no status bar style");
    }
}

}  // namespace App
