#include "screens/options/OptionsSettingsPageController.h"

#include <string>

#include "data/settings/SettingsProvider.h"
#include "localization/LocalizationManager.h"
#include "screens/options/LanguagePopupWindowController.h"
#include "ui/framework/navigation/UiManager.h"

namespace UI::Windows {

void OptionsSettingsPageController::OnInitialize() {
    auto* settings = services().settings;
    auto* v = view();
    if (!settings || !v) return;
    v->Initialize(*settings);
    if (auto* focus = services().applicationFocus) {
        _focus = focus->Subscribe(Guarded([this](bool hasFocus) {
            auto* s = services().settings;
            if (hasFocus && s && s->SyncDarkMode())
                if (auto* page = view()) page->ShowSystemDarkState();
        }));
    }
}

void OptionsSettingsPageController::OnSubscribe() {
    auto* v = view();
    auto* settings = services().settings;
    if (!v || !settings) return;
    WhileSubscribed(v->VibrationSwitchClick, [settings](bool on) { settings->SetVibration(on); });
    WhileSubscribed(v->SyncDarkModeSwitchClick, [settings](bool on) { settings->SetSyncDarkMode(on); });
    WhileSubscribed(v->DarkModeSwitchClick, [settings](bool on) { settings->SetDarkMode(on); });
    WhileSubscribed(v->ZenModeSwitchClick, [settings](bool on) { settings->SetZenMode(on); });
    WhileSubscribed(v->LongTapSwitchClick, [settings](bool on) { settings->SetLongTapMarking(on); });
    WhileSubscribed(v->HighlightMistakesSwitchClick, [settings](bool on) { settings->SetHighlightMistakes(on); });
    WhileSubscribed(v->HintReasonsSwitchClick, [settings](bool on) { settings->SetHintReasons(on); });
    WhileSubscribed(v->languageClick, [this] { ChooseLanguage(); });
}

void OptionsSettingsPageController::ChooseLanguage() {
    LanguagePopupWindowSettings chooser;
    chooser.OnChosen = Guarded([this](const std::string& culture) {
        auto& localization = RequiredLocalization(services());
        localization.SetCurrentLanguage(culture);
        if (auto* settings = services().settings) settings->SetLanguage(culture);
    });
    // Over the whole screen, not inside the options window's page area.
    auto* screen = services().screenWindows;
    auto& windows = screen ? *screen : uiManager();
    windows.Open<LanguagePopupWindowController>(chooser, true, Tovera::UI::Interfaces::WindowTransition::AnimateOpening);
}

}  // namespace UI::Windows
