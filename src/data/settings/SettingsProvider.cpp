#include "data/settings/SettingsProvider.h"

#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/ISettingsAnalytics.h"
#include "data/settings/TextSize.h"
#include "services/native/IApplicationUtils.h"

namespace Data {

using Data::QuendaPrefsManager;

SettingsProvider::SettingsProvider(Tovera::NativeUtils::IApplicationUtils& application) : _application(application) {}

void SettingsProvider::Initialize() {
    if (!_application.HasVibrator() && Vibration()) SetVibration(false);
}

bool SettingsProvider::Vibration() const { return QuendaPrefsManager::SettingsVibration(); }

void SettingsProvider::SetVibration(bool value) {
    QuendaPrefsManager::SetSettingsVibration(value);
    AnySettingChanged.Raise();
    if (_analytics) _analytics->SetSettingsVibration(value);
}

bool SettingsProvider::LongTapMarking() const { return QuendaPrefsManager::SettingsLongTapMarking(); }

void SettingsProvider::SetLongTapMarking(bool value) {
    QuendaPrefsManager::SetSettingsLongTapMarking(value);
    AnySettingChanged.Raise();
    LongTapMarkingChanged.Raise(value);
    if (_analytics) _analytics->SetSettingsLongTapMarking(value);
}

bool SettingsProvider::HighlightMistakes() const { return QuendaPrefsManager::SettingsHighlightMistakes(); }

void SettingsProvider::SetHighlightMistakes(bool value) {
    QuendaPrefsManager::SetSettingsHighlightMistakes(value);
    AnySettingChanged.Raise();
    HighlightMistakesChanged.Raise(value);
    if (_analytics) _analytics->SetSettingsHighlightMistakes(value);
}

bool SettingsProvider::ZenMode() const { return QuendaPrefsManager::SettingsZenMode(); }

void SettingsProvider::SetZenMode(bool value) {
    QuendaPrefsManager::SetSettingsZenMode(value);
    AnySettingChanged.Raise();
    ZenModeChanged.Raise(value);
    if (_analytics) _analytics->SetSettingsZenMode(value);
}

bool SettingsProvider::HintReasons() const { return QuendaPrefsManager::SettingsHintReasons(); }

void SettingsProvider::SetHintReasons(bool value) {
    QuendaPrefsManager::SetSettingsHintReasons(value);
    AnySettingChanged.Raise();
}

bool SettingsProvider::SyncDarkMode() const {
    return _application.DarkThemeAvailable() && QuendaPrefsManager::SettingsSyncDarkMode();
}

void SettingsProvider::SetSyncDarkMode(bool value) {
    QuendaPrefsManager::SetSettingsSyncDarkMode(value);
    AnySettingChanged.Raise();
    SyncDarkModeChanged.Raise(value);
}

bool SettingsProvider::DarkMode() const { return QuendaPrefsManager::SettingsDarkMode(); }

void SettingsProvider::SetDarkMode(bool value) {
    QuendaPrefsManager::SetSettingsDarkMode(value);
    AnySettingChanged.Raise();
    DarkModeChanged.Raise(value);
}

int SettingsProvider::TextSize() const { return Data::TextSize::Nearest(QuendaPrefsManager::SettingsTextSize()); }

void SettingsProvider::SetTextSize(int percent) {
    const int step = Data::TextSize::Nearest(percent);
    QuendaPrefsManager::SetSettingsTextSize(step);
    AnySettingChanged.Raise();
    TextSizeChanged.Raise(step);
}

std::optional<std::string> SettingsProvider::Language() const { return QuendaPrefsManager::SettingsLanguage(); }

void SettingsProvider::SetLanguage(const std::string& culture) {
    QuendaPrefsManager::SetSettingsLanguage(culture);
    AnySettingChanged.Raise();
}

}  // namespace Data
