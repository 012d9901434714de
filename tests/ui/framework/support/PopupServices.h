#pragma once

// The services popups need, from the packaged resources: the language tables (English
// unless told otherwise) and both themes. Make it before the framework scene so it
// outlives every view, and serve the scene's root with it (ServeTree) so that the views'
// themed components find the themes there.

#include <optional>
#include <string>

#include "engine/scene/ServiceScope.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace FrameworkTest {

struct PopupServices {
    explicit PopupServices(std::optional<std::string> language = std::nullopt)
        : localization(Localization::LocalizationSettings::FromResource(), std::move(language)),
          themesProvider(ColorThemes::QuendaThemesProvider::FromResource()),
          themes(themesProvider) {
        Localization::LocalizationProvider::Initialize(&localization);
        themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
    }
    ~PopupServices() { Localization::LocalizationProvider::Initialize(nullptr); }

    // Puts the themes in a services scope on root, for everything built below it.
    void ServeTree(Engine::GameObject& root) {
        auto* scope = root.GetComponent<Engine::ServiceScope>();
        if (!scope) scope = root.AddComponent<Engine::ServiceScope>();
        scope->Provide(&themes);
    }

    Localization::LocalizationManager localization;
    ColorThemes::QuendaThemesProvider themesProvider;
    ColorThemes::QuendaThemesManager themes;
};

}  // namespace FrameworkTest
