#include "app/StatusBarPolicy.h"

#include "engine/core/Exceptions.h"
#include "services/native/NativeUtil.h"
#include "services/native/StatusBarStyle.h"
#include "themes/IQuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace App {

StatusBarPolicy::StatusBarPolicy(ColorThemes::IQuendaThemesManager& themes,
                                 const ColorThemes::QuendaThemesProvider& themesProvider)
    : _themes(themes), _themesProvider(themesProvider) {
    _themeChanged = themes.ThemeChanged().Subscribe([this](const Tovera::ColorThemes::IThemeConfig&) { Update(); });
}

void StatusBarPolicy::Update() {
    const auto* theme = _themes.CurrentTheme();
    if (!theme) return;
    using Tovera::NativeUtils::StatusBarStyle;
    switch (_themesProvider.GetIdByTheme(*theme)) {
        case ColorThemes::QuendaThemeKey::Light:
            Tovera::NativeUtils::NativeUtil::StatusBar().SetStyle(StatusBarStyle::DarkForeground);
            break;
        case ColorThemes::QuendaThemeKey::Dark:
            Tovera::NativeUtils::NativeUtil::StatusBar().SetStyle(StatusBarStyle::LightForeground);
            break;
        default:
            throw Engine::ArgumentOutOfRangeException("key", "The theme has no status bar style");
    }
}

}  // namespace App
