#pragma once

// The service that holds the current colour theme and tells listeners when it is
// replaced. Themed components reach it through ThemesManagerProvider.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/Color.h"

namespace Tovera::ColorThemes {

class IThemeConfig;

class IThemesManager {
public:
    virtual ~IThemesManager() = default;
    // Null until the first SetTheme.
    virtual const IThemeConfig* CurrentTheme() const = 0;
    // Raised by every SetTheme, with the new theme.
    virtual Engine::Event<const IThemeConfig&>& ThemeChanged() = 0;
    virtual void SetTheme(const IThemeConfig& theme) = 0;
    virtual Engine::Color GetColor(std::string_view key) const = 0;
};

}  // namespace Tovera::ColorThemes
