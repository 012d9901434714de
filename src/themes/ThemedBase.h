#pragma once

// Base of the components that paint an interface element from the current colour
// theme. It takes the themes service from ThemesManagerProvider when created, paints
// at once, follows ThemeChanged while enabled and catches up on a change it missed
// while disabled. Derived classes paint in OnThemeChanged after calling this base.
//
// The themes manager must outlive every themed component (start-up keeps it for the
// whole run). Without a manager, or before it has a theme, nothing is painted.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tovera::ColorThemes {

class IThemeConfig;
class IThemesManager;

class ThemedBase : public Engine::Component {
public:
    static constexpr const char* IGNORED_KEY = "_";

    const IThemeConfig* LastTheme() const { return _lastTheme; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnThemeChanged(const IThemeConfig& theme) { _lastTheme = &theme; }

    IThemesManager* _themesManager = nullptr;
    const IThemeConfig* _lastTheme = nullptr;

private:
    Engine::Subscription _themeChanged;
};

}  // namespace Tovera::ColorThemes
