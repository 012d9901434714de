#include "screens/options/OptionsMainPageController.h"

#include "screens/options/OptionsAboutPageController.h"
#include "screens/options/OptionsSettingsPageController.h"

namespace UI::Windows {

using Tovera::UI::Interfaces::WindowTransition;

void OptionsMainPageController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    WhileSubscribed(v->settingsOptionClick,
                    [this] { uiManager().Open<OptionsSettingsPageController>(false, WindowTransition::AnimateOpening); });
    WhileSubscribed(v->aboutOptionClick,
                    [this] { uiManager().Open<OptionsAboutPageController>(false, WindowTransition::AnimateOpening); });
}

}  // namespace UI::Windows
