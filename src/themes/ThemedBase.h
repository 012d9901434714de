#pragma once

// Base of the components that paint an interface element from the current colour
// theme. It finds the themes service in the nearest Engine::ServiceScope above it (the
// interface roots carry one) when created, or when first enabled if it was built
// before it was put under one; it paints at once, follows ThemeChanged while enabled
// and catches up on a change it missed while disabled. Derived classes paint in
// OnThemeChanged after calling this base.
//
// The themes manager must outlive every themed component (start-up keeps it for the
// whole run). Without a manager above, or before it has a theme, nothing is painted.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ColorThemes {

class QuendaThemeConfig;
class QuendaThemesManager;

class ThemedBase : public Engine::Component {
public:
    static constexpr const char* IGNORED_KEY = "_";

    const QuendaThemeConfig* LastTheme() const { return _lastTheme; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnThemeChanged(const QuendaThemeConfig& theme) { _lastTheme = &theme; }

    ::ColorThemes::QuendaThemesManager* _themesManager = nullptr;
    const QuendaThemeConfig* _lastTheme = nullptr;

private:
    Engine::Subscription _themeChanged;
};

}  // namespace ColorThemes
