#include "screens/options/OptionsMainPageController.h"

#include "data/settings/SettingsProvider.h"
#include "screens/options/OptionsAboutPageController.h"
#include "screens/options/OptionsSettingsPageController.h"
#include "screens/options/TextSizePopupWindowController.h"
#include "ui/framework/navigation/UiManager.h"

namespace UI::Windows {

using Tovera::UI::Interfaces::WindowTransition;

void OptionsMainPageController::OnInitialize() {
    auto* settings = services().settings;
    if (auto* v = view(); v && settings) v->ShowTextSize(settings->TextSize());
}

void OptionsMainPageController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    WhileSubscribed(v->settingsOptionClick,
                    [this] { uiManager().Open<OptionsSettingsPageController>(false, WindowTransition::AnimateOpening); });
    WhileSubscribed(v->aboutOptionClick,
                    [this] { uiManager().Open<OptionsAboutPageController>(false, WindowTransition::AnimateOpening); });
    WhileSubscribed(v->textSizeClick, [this] { ChooseTextSize(); });
    if (auto* settings = services().settings)
        WhileSubscribed(settings->TextSizeChanged, [this](int percent) {
            if (auto* page = view()) page->ShowTextSize(percent);
        });
}

void OptionsMainPageController::ChooseTextSize() {
    TextSizePopupWindowSettings chooser;
    chooser.OnChosen = Guarded([this](int percent) {
        if (auto* settings = services().settings) settings->SetTextSize(percent);
    });
    // Over the whole screen, not inside the options window's page area.
    auto* screen = services().screenWindows;
    auto& windows = screen ? *screen : uiManager();
    windows.Open<TextSizePopupWindowController>(chooser, true, WindowTransition::AnimateOpening);
}

}  // namespace UI::Windows
