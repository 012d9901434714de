#include "data/settings/SettingsProvider.h"

#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/ISettingsAnalytics.h"
#include "data/settings/TextSize.h"
#include "services/native/IApplicationUtils.h"

namespace Data {

SettingsProvider::SettingsProvider(QuendaPrefsManager& prefs, Tovera::NativeUtils::IApplicationUtils& application)
    : _prefs(prefs), _application(application) {}

void SettingsProvider::Initialize() {
    if (!_application.HasVibrator() && Vibration()) SetVibration(false);
}

bool SettingsProvider::Vibration() const { return _prefs.SettingsVibration(); }

void SettingsProvider::SetVibration(bool value) {
    _prefs.SetSettingsVibration(value);
    AnySettingChanged.Raise();
    if (_analytics) _analytics->SetSettingsVibration(value);
}

bool SettingsProvider::LongTapMarking() const { return _prefs.SettingsLongTapMarking(); }

void SettingsProvider::SetLongTapMarking(bool value) {
    _prefs.SetSettingsLongTapMarking(value);
    AnySettingChanged.Raise();
    LongTapMarkingChanged.Raise(value);
    if (_analytics) _analytics->SetSettingsLongTapMarking(value);
}

bool SettingsProvider::HighlightMistakes() const { return _prefs.SettingsHighlightMistakes(); }

void SettingsProvider::SetHighlightMistakes(bool value) {
    _prefs.SetSettingsHighlightMistakes(value);
    AnySettingChanged.Raise();
    HighlightMistakesChanged.Raise(value);
    if (_analytics) _analytics->SetSettingsHighlightMistakes(value);
}

bool SettingsProvider::ZenMode() const { return _prefs.SettingsZenMode(); }

void SettingsProvider::SetZenMode(bool value) {
    _prefs.SetSettingsZenMode(value);
    AnySettingChanged.Raise();
    ZenModeChanged.Raise(value);
    if (_analytics) _analytics->SetSettingsZenMode(value);
}

bool SettingsProvider::HintReasons() const { return _prefs.SettingsHintReasons(); }

void SettingsProvider::SetHintReasons(bool value) {
    _prefs.SetSettingsHintReasons(value);
    AnySettingChanged.Raise();
}

bool SettingsProvider::SyncDarkMode() const { return _application.DarkThemeAvailable() && _prefs.SettingsSyncDarkMode(); }

void SettingsProvider::SetSyncDarkMode(bool value) {
    _prefs.SetSettingsSyncDarkMode(value);
    AnySettingChanged.Raise();
    SyncDarkModeChanged.Raise(value);
}

bool SettingsProvider::DarkMode() const { return _prefs.SettingsDarkMode(); }

void SettingsProvider::SetDarkMode(bool value) {
    _prefs.SetSettingsDarkMode(value);
    AnySettingChanged.Raise();
    DarkModeChanged.Raise(value);
}

int SettingsProvider::TextSize() const { return Data::TextSize::Nearest(_prefs.SettingsTextSize()); }

void SettingsProvider::SetTextSize(int percent) {
    const int step = Data::TextSize::Nearest(percent);
    _prefs.SetSettingsTextSize(step);
    AnySettingChanged.Raise();
    TextSizeChanged.Raise(step);
}

std::optional<std::string> SettingsProvider::Language() const { return _prefs.SettingsLanguage(); }

void SettingsProvider::SetLanguage(const std::string& culture) {
    _prefs.SetSettingsLanguage(culture);
    AnySettingChanged.Raise();
}

}  // namespace Data
