#pragma once

// The game's themes service: the current theme and its change notification, switched
// by QuendaThemeKey.

#include "themes/IThemesManager.h"
#include "themes/ITypedThemesManager.h"
#include "themes/QuendaThemeKey.h"

namespace ColorThemes {

class IQuendaThemesManager : public virtual Tovera::ColorThemes::IThemesManager,
                             public virtual Tovera::ColorThemes::ITypedThemesManager<QuendaThemeKey> {
public:
    using Tovera::ColorThemes::IThemesManager::SetTheme;
    using Tovera::ColorThemes::ITypedThemesManager<QuendaThemeKey>::SetTheme;
};

}  // namespace ColorThemes
