#pragma once

// The game's themes manager over its provider; start-up makes one, stores it in the
// services registry and in ThemesManagerProvider, and picks Light or Dark.
//
//     ColorThemes::QuendaThemesManager themes(provider);   // provider outlives it
//     themes.SetTheme(ColorThemes::QuendaThemeKey::Dark);

#include "themes/IQuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "themes/TypedThemesManager.h"

namespace ColorThemes {

class QuendaThemesManager final : public Tovera::ColorThemes::TypedThemesManager<QuendaThemeKey>, public IQuendaThemesManager {
public:
    explicit QuendaThemesManager(const QuendaThemesProvider& provider)
        : Tovera::ColorThemes::TypedThemesManager<QuendaThemeKey>(provider) {}

    using Tovera::ColorThemes::TypedThemesManager<QuendaThemeKey>::SetTheme;
};

}  // namespace ColorThemes
