#pragma once

// The one place that knows the game's preference keys: every setting, one-time flag and
// small record that outlives the process is a static property here, read and written
// through the key-value storage. Every setter flushes the storage to disk at once, so a
// flag set just before the process is killed is kept.
//
//     if (!QuendaPrefsManager::IsNotFirstOpened()) ...
//     QuendaPrefsManager::SetGdprAccepted(true);
//     std::optional<RateUsData> last = QuendaPrefsManager::GetRateUsData();
//
// Presence flags are true exactly when their key exists (false deletes it). The two
// optional records read as empty when missing, "null" or unreadable; an unreadable one
// is logged, never thrown. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "data/prefs/RateUsData.h"
#include "data/storage/DateTime.h"

namespace Data {
class IStorageProvider;
}

namespace Data {

class QuendaPrefsManager {
public:
    QuendaPrefsManager() = delete;

    // The shared PrefsStorageProvider_v1 instance, bound on first use.
    static Data::IStorageProvider& StorageProvider();

    static std::optional<Data::DateTime> FirstOpenedDate();
    static void SetFirstOpenedDate(const std::optional<Data::DateTime>& value);

    static bool IsNotFirstOpened();
    static void SetIsNotFirstOpened(bool value);
    static bool TutorialTipShown();
    static void SetTutorialTipShown(bool value);
    static bool NewSettingsExplanationShown();
    static void SetNewSettingsExplanationShown(bool value);
    static bool HintsExplanationShown();
    static void SetHintsExplanationShown(bool value);
    static bool HintsExplanation2Shown();
    static void SetHintsExplanation2Shown(bool value);
    // A new player's hints explanation, kept for the first hint used in a game.
    static bool HintsExplanationDue();
    static void SetHintsExplanationDue(bool value);
    // And how to get more hints, kept for the moment a game's free hints run out.
    static bool HintsExplanation2Due();
    static void SetHintsExplanation2Due(bool value);
    static bool DarkThemeExplanationShown();
    static void SetDarkThemeExplanationShown(bool value);

    // Only the stored integer 1 reads as accepted (any other value as declined, so the
    // question comes again); an empty optional deletes the key.
    static std::optional<bool> GdprAccepted();
    static void SetGdprAccepted(std::optional<bool> value);

    static std::optional<Data::RateUsData> GetRateUsData();
    static void SetRateUsData(const std::optional<Data::RateUsData>& value);

    static bool TutorialV2SkipWarningShown();
    static void SetTutorialV2SkipWarningShown(bool value);

    // The stored culture name ("de", "pt-BR"), or none; whether the localisation knows
    // that culture is for the localisation to decide.
    static std::optional<std::string> SettingsLanguage();
    // Its key in the preference store, for a reader that has no store of its own.
    static constexpr std::string_view SettingsLanguageKey = "settings.language";
    // The language picked on the settings page (a desktop has no per-app system choice).
    static void SetSettingsLanguage(const std::string& culture);

    static bool SettingsVibration();
    static void SetSettingsVibration(bool value);
    static bool SettingsLongTapMarking();
    static void SetSettingsLongTapMarking(bool value);
    static bool SettingsHighlightMistakes();
    static void SetSettingsHighlightMistakes(bool value);
    static bool SettingsZenMode();
    static void SetSettingsZenMode(bool value);
    // A hint shows a line saying why its cell is right; on unless switched off.
    static bool SettingsHintReasons();
    static void SetSettingsHintReasons(bool value);
    static bool SettingsSyncDarkMode();
    static void SetSettingsSyncDarkMode(bool value);
    static bool SettingsDarkMode();
    static void SetSettingsDarkMode(bool value);
    // The text size in percent of the designed one, as stored (100 when none is).
    static int SettingsTextSize();
    static void SetSettingsTextSize(int percent);

private:
    static bool ReadFlag(const std::string& key);
    static void WriteFlag(const std::string& key, bool value);
    static bool ReadBool(const std::string& key, bool defaultValue);
    static void WriteBool(const std::string& key, bool value);
    template <class T>
    static std::optional<T> ReadNullable(const std::string& key);
};

}  // namespace Data
