#include "ui/widgets/ThemedSwitch.h"

#include "themes/QuendaThemeConfig.h"
#include "ui/widgets/Switch.h"

namespace Tovera::UI {

void ThemedSwitch::Awake() {
    // The switch must be known before the base paints for the first time.
    _switch = GetComponent<Switch>();
    ThemedBase::Awake();
}

void ThemedSwitch::OnThemeChanged(const ::ColorThemes::QuendaThemeConfig& theme) {
    ThemedBase::OnThemeChanged(theme);
    const Engine::Color on = theme[_colorBgOn];
    const Engine::Color off = theme[_colorBgOff];
    if (_switch) _switch->SetColors(on, off);
}

}  // namespace Tovera::UI
