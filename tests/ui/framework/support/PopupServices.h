#pragma once

// The services popups need, from the packaged resources: the language tables (English
// unless told otherwise) and both themes. Make it before the framework scene so it
// outlives every view, and serve the scene's root with it (ServeTree) so that the views
// find them there.

#include <optional>
#include <string>

#include "engine/scene/ServiceScope.h"
#include "localization/LocalizationManager.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace FrameworkTest {

struct PopupServices {
    explicit PopupServices(std::optional<std::string> language = std::nullopt)
        : localization(Localization::LocalizationSettings::FromResource(), std::move(language)),
          themesProvider(ColorThemes::QuendaThemesProvider::FromResource()),
          themes(themesProvider) {
        themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
    }

    // Puts the language tables and the themes in a services scope on root, for
    // everything built below it.
    void ServeTree(Engine::GameObject& root) {
        auto* scope = root.GetComponent<Engine::ServiceScope>();
        if (!scope) scope = root.AddComponent<Engine::ServiceScope>();
        scope->Provide(&themes).Provide(&localization);
    }

    Localization::LocalizationManager localization;
    ColorThemes::QuendaThemesProvider themesProvider;
    ColorThemes::QuendaThemesManager themes;
};

}  // namespace FrameworkTest
