#pragma once

// The services popups need, from the packaged resources: the language tables (English
// unless told otherwise) and both themes, put where the views look for them. Make it
// before the framework scene so it outlives every view.

#include <optional>
#include <string>

#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "themes/ThemesManagerProvider.h"

namespace FrameworkTest {

struct PopupServices {
    explicit PopupServices(std::optional<std::string> language = std::nullopt)
        : localization(Localization::LocalizationSettings::FromResource(), std::move(language)),
          themesProvider(ColorThemes::QuendaThemesProvider::FromResource()),
          themes(themesProvider) {
        Localization::LocalizationProvider::Initialize(&localization);
        themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
        Tovera::ColorThemes::ThemesManagerProvider::Initialize(&themes);
    }
    ~PopupServices() {
        Localization::LocalizationProvider::Initialize(nullptr);
        Tovera::ColorThemes::ThemesManagerProvider::Initialize(nullptr);
    }

    Localization::LocalizationManager localization;
    ColorThemes::QuendaThemesProvider themesProvider;
    ColorThemes::QuendaThemesManager themes;
};

}  // namespace FrameworkTest
