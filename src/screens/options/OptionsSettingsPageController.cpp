#include "screens/options/OptionsSettingsPageController.h"

#include <algorithm>

#include "data/settings/SettingsProvider.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"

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
    WhileSubscribed(v->languageClick, [this] { NextLanguage(); });
}

void OptionsSettingsPageController::NextLanguage() {
    auto& localization = Localization::LocalizationProvider::Required();
    const auto languages = localization.Settings().AvailableLanguages();
    if (languages.empty()) return;
    auto at = std::find(languages.begin(), languages.end(), localization.CurrentLanguage());
    const auto& next = (at == languages.end() || at + 1 == languages.end()) ? languages.front() : *(at + 1);
    localization.SetCurrentLanguage(next);
    if (auto* settings = services().settings) settings->SetLanguage(next);
}

}  // namespace UI::Windows
