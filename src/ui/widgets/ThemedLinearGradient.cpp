#include "ui/widgets/ThemedLinearGradient.h"

#include "themes/QuendaThemeConfig.h"
#include "ui/widgets/LinearGradient.h"

namespace Tovera::UI {

void ThemedLinearGradient::Awake() {
    // The gradient must be known before the base paints for the first time.
    _gradient = GetComponent<LinearGradient>();
    ThemedBase::Awake();
}

void ThemedLinearGradient::OnThemeChanged(const ::ColorThemes::QuendaThemeConfig& theme) {
    ThemedBase::OnThemeChanged(theme);
    if (!_gradient) return;
    if (_color1 != IGNORED_KEY) _gradient->SetColor1(theme[_color1]);
    if (_color2 != IGNORED_KEY) _gradient->SetColor2(theme[_color2]);
}

}  // namespace Tovera::UI
