#include "data/prefs/QuendaPrefsManager.h"

#include <exception>

#include "data/storage/IStorageProvider.h"
#include "engine/core/Log.h"

namespace Data {

namespace {

const std::string kFirstOpenedDate = "first_opened_date";
const std::string kIsNotFirstOpened = "is_not_first_opened";
const std::string kTutorialTipShown = "tutorial_tip_shown";
const std::string kNewSettingsExplanationShown = "new_settings_explanation_popup_shown";
const std::string kHintsExplanationShown = "hints_explanation_popup_shown";
const std::string kHintsExplanation2Shown = "hints_explanation_2_popup_shown";
const std::string kHintsExplanationDue = "hints_explanation_due";
const std::string kHintsExplanation2Due = "hints_explanation_2_due";
const std::string kDarkThemeExplanationShown = "dark_theme_explanation_popup_shown";
const std::string kGdprAccepted = "GDPR_accepted";
const std::string kRateUsData = "rate_us_data";
const std::string kTutorialV2SkipWarningShown = "tutorial_v2_skip_warning_shown";
const std::string kSettingsLanguage(QuendaPrefsManager::SettingsLanguageKey);
const std::string kSettingsVibration = "settings.vibration";
const std::string kSettingsLongTapMarking = "settings.long_press";
const std::string kSettingsHighlightMistakes = "settings.highlight_mistakes";
const std::string kSettingsZenMode = "settings.zen_mode";
const std::string kSettingsHintReasons = "settings.hint_reasons";
const std::string kSettingsSyncDarkMode = "settings.sync_dark_mode";
const std::string kSettingsDarkMode = "settings.dark_mode";
const std::string kSettingsTextSize = "settings.text_size";

}  // namespace

bool QuendaPrefsManager::ReadFlag(const std::string& key) const { return _storage.HasKey(key); }

void QuendaPrefsManager::WriteFlag(const std::string& key, bool value) {
    auto& storage = _storage;
    if (value) storage.SetValue(key, std::int32_t{1});
    else storage.DeleteEntry(key);
    storage.Flush();
}

bool QuendaPrefsManager::ReadBool(const std::string& key, bool defaultValue) const {
    return _storage.GetValue<bool>(key, defaultValue);
}

void QuendaPrefsManager::WriteBool(const std::string& key, bool value) {
    auto& storage = _storage;
    storage.SetValue(key, value);
    storage.Flush();
}

template <class T>
std::optional<T> QuendaPrefsManager::ReadNullable(const std::string& key) const {
    auto& storage = _storage;
    if (!storage.HasKey(key)) return std::nullopt;
    try {
        return storage.GetValue<T>(key, T{});
    } catch (const std::exception& error) {
        // An unreadable record must not stop the game: it counts as never written.
        Engine::Log::Error("Cannot read the preference \"{0}\", taking it as empty. Exception: {1}", key, error.what());
        return std::nullopt;
    }
}

std::optional<DateTime> QuendaPrefsManager::FirstOpenedDate() const { return ReadNullable<DateTime>(kFirstOpenedDate); }

void QuendaPrefsManager::SetFirstOpenedDate(const std::optional<DateTime>& value) {
    auto& storage = _storage;
    storage.SetValue(kFirstOpenedDate, value);
    storage.Flush();
}

bool QuendaPrefsManager::IsNotFirstOpened() const { return ReadFlag(kIsNotFirstOpened); }
void QuendaPrefsManager::SetIsNotFirstOpened(bool value) { WriteFlag(kIsNotFirstOpened, value); }
bool QuendaPrefsManager::TutorialTipShown() const { return ReadFlag(kTutorialTipShown); }
void QuendaPrefsManager::SetTutorialTipShown(bool value) { WriteFlag(kTutorialTipShown, value); }
bool QuendaPrefsManager::NewSettingsExplanationShown() const { return ReadFlag(kNewSettingsExplanationShown); }
void QuendaPrefsManager::SetNewSettingsExplanationShown(bool value) { WriteFlag(kNewSettingsExplanationShown, value); }
bool QuendaPrefsManager::HintsExplanationShown() const { return ReadFlag(kHintsExplanationShown); }
void QuendaPrefsManager::SetHintsExplanationShown(bool value) { WriteFlag(kHintsExplanationShown, value); }
bool QuendaPrefsManager::HintsExplanation2Shown() const { return ReadFlag(kHintsExplanation2Shown); }
void QuendaPrefsManager::SetHintsExplanation2Shown(bool value) { WriteFlag(kHintsExplanation2Shown, value); }
bool QuendaPrefsManager::HintsExplanationDue() const { return ReadFlag(kHintsExplanationDue); }
void QuendaPrefsManager::SetHintsExplanationDue(bool value) { WriteFlag(kHintsExplanationDue, value); }
bool QuendaPrefsManager::HintsExplanation2Due() const { return ReadFlag(kHintsExplanation2Due); }
void QuendaPrefsManager::SetHintsExplanation2Due(bool value) { WriteFlag(kHintsExplanation2Due, value); }
bool QuendaPrefsManager::DarkThemeExplanationShown() const { return ReadFlag(kDarkThemeExplanationShown); }
void QuendaPrefsManager::SetDarkThemeExplanationShown(bool value) { WriteFlag(kDarkThemeExplanationShown, value); }
bool QuendaPrefsManager::TutorialV2SkipWarningShown() const { return ReadFlag(kTutorialV2SkipWarningShown); }
void QuendaPrefsManager::SetTutorialV2SkipWarningShown(bool value) { WriteFlag(kTutorialV2SkipWarningShown, value); }

std::optional<bool> QuendaPrefsManager::GdprAccepted() const {
    auto& storage = _storage;
    if (!storage.HasKey(kGdprAccepted)) return std::nullopt;
    // Consent is the one stored answer 1; anything else asks again.
    return storage.GetValue<std::int32_t>(kGdprAccepted, 0) == 1;
}

void QuendaPrefsManager::SetGdprAccepted(std::optional<bool> value) {
    auto& storage = _storage;
    if (value) storage.SetValue(kGdprAccepted, std::int32_t{*value ? 1 : 0});
    else storage.DeleteEntry(kGdprAccepted);
    storage.Flush();
}

std::optional<RateUsData> QuendaPrefsManager::GetRateUsData() const { return ReadNullable<RateUsData>(kRateUsData); }

void QuendaPrefsManager::SetRateUsData(const std::optional<RateUsData>& value) {
    auto& storage = _storage;
    storage.SetValue(kRateUsData, value);
    storage.Flush();
}

std::optional<std::string> QuendaPrefsManager::SettingsLanguage() const {
    auto& storage = _storage;
    if (!storage.HasKey(kSettingsLanguage)) return std::nullopt;
    return storage.GetValue<std::string>(kSettingsLanguage);
}

void QuendaPrefsManager::SetSettingsLanguage(const std::string& culture) {
    auto& storage = _storage;
    storage.SetValue(kSettingsLanguage, culture);
    storage.Flush();
}

bool QuendaPrefsManager::SettingsVibration() const { return ReadBool(kSettingsVibration, true); }
void QuendaPrefsManager::SetSettingsVibration(bool value) { WriteBool(kSettingsVibration, value); }
bool QuendaPrefsManager::SettingsLongTapMarking() const { return ReadBool(kSettingsLongTapMarking, true); }
void QuendaPrefsManager::SetSettingsLongTapMarking(bool value) { WriteBool(kSettingsLongTapMarking, value); }
bool QuendaPrefsManager::SettingsHighlightMistakes() const { return ReadBool(kSettingsHighlightMistakes, true); }
void QuendaPrefsManager::SetSettingsHighlightMistakes(bool value) { WriteBool(kSettingsHighlightMistakes, value); }
bool QuendaPrefsManager::SettingsZenMode() const { return ReadBool(kSettingsZenMode, false); }
void QuendaPrefsManager::SetSettingsZenMode(bool value) { WriteBool(kSettingsZenMode, value); }
bool QuendaPrefsManager::SettingsHintReasons() const { return ReadBool(kSettingsHintReasons, true); }
void QuendaPrefsManager::SetSettingsHintReasons(bool value) { WriteBool(kSettingsHintReasons, value); }
bool QuendaPrefsManager::SettingsSyncDarkMode() const { return ReadBool(kSettingsSyncDarkMode, true); }
void QuendaPrefsManager::SetSettingsSyncDarkMode(bool value) { WriteBool(kSettingsSyncDarkMode, value); }
bool QuendaPrefsManager::SettingsDarkMode() const { return ReadBool(kSettingsDarkMode, false); }
void QuendaPrefsManager::SetSettingsDarkMode(bool value) { WriteBool(kSettingsDarkMode, value); }

int QuendaPrefsManager::SettingsTextSize() const { return _storage.GetValue<std::int32_t>(kSettingsTextSize, 100); }

void QuendaPrefsManager::SetSettingsTextSize(int percent) {
    auto& storage = _storage;
    storage.SetValue(kSettingsTextSize, std::int32_t{percent});
    storage.Flush();
}

}  // namespace Data
