#pragma once

// The one place that knows the game's preference keys: every setting, one-time flag and
// small record that outlives the process is a property here, read and written through
// the key-value storage it is made over. Start-up makes one over the data folder's
// storage and hands it to whoever reads or writes a preference; a test makes its own
// over a temporary store. Every setter flushes the storage to disk at once, so a flag set
// just before the process is killed is kept.
//
//     Data::QuendaPrefsManager prefs(storage);
//     if (!prefs.IsNotFirstOpened()) ...
//     prefs.SetGdprAccepted(true);
//     std::optional<RateUsData> last = prefs.GetRateUsData();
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

class QuendaPrefsManager {
public:
    // The storage must outlive the manager.
    explicit QuendaPrefsManager(IStorageProvider& storage) : _storage(storage) {}
    QuendaPrefsManager(const QuendaPrefsManager&) = delete;
    QuendaPrefsManager& operator=(const QuendaPrefsManager&) = delete;

    // The storage it reads and writes.
    IStorageProvider& StorageProvider() const { return _storage; }

    std::optional<Data::DateTime> FirstOpenedDate() const;
    void SetFirstOpenedDate(const std::optional<Data::DateTime>& value);

    bool IsNotFirstOpened() const;
    void SetIsNotFirstOpened(bool value);
    bool TutorialTipShown() const;
    void SetTutorialTipShown(bool value);
    bool NewSettingsExplanationShown() const;
    void SetNewSettingsExplanationShown(bool value);
    bool HintsExplanationShown() const;
    void SetHintsExplanationShown(bool value);
    bool HintsExplanation2Shown() const;
    void SetHintsExplanation2Shown(bool value);
    // A new player's hints explanation, kept for the first hint used in a game.
    bool HintsExplanationDue() const;
    void SetHintsExplanationDue(bool value);
    // And how to get more hints, kept for the moment a game's free hints run out.
    bool HintsExplanation2Due() const;
    void SetHintsExplanation2Due(bool value);
    bool DarkThemeExplanationShown() const;
    void SetDarkThemeExplanationShown(bool value);

    // Only the stored integer 1 reads as accepted (any other value as declined, so the
    // question comes again); an empty optional deletes the key.
    std::optional<bool> GdprAccepted() const;
    void SetGdprAccepted(std::optional<bool> value);

    std::optional<Data::RateUsData> GetRateUsData() const;
    void SetRateUsData(const std::optional<Data::RateUsData>& value);

    bool TutorialV2SkipWarningShown() const;
    void SetTutorialV2SkipWarningShown(bool value);

    // The stored culture name ("de", "pt-BR"), or none; whether the localisation knows
    // that culture is for the localisation to decide.
    std::optional<std::string> SettingsLanguage() const;
    // Its key in the preference store, for a reader that has no store of its own.
    static constexpr std::string_view SettingsLanguageKey = "settings.language";
    // The language picked on the settings page (a desktop has no per-app system choice).
    void SetSettingsLanguage(const std::string& culture);

    bool SettingsVibration() const;
    void SetSettingsVibration(bool value);
    bool SettingsLongTapMarking() const;
    void SetSettingsLongTapMarking(bool value);
    bool SettingsHighlightMistakes() const;
    void SetSettingsHighlightMistakes(bool value);
    bool SettingsZenMode() const;
    void SetSettingsZenMode(bool value);
    // A hint shows a line saying why its cell is right; on unless switched off.
    bool SettingsHintReasons() const;
    void SetSettingsHintReasons(bool value);
    bool SettingsSyncDarkMode() const;
    void SetSettingsSyncDarkMode(bool value);
    bool SettingsDarkMode() const;
    void SetSettingsDarkMode(bool value);
    // The text size in percent of the designed one, as stored (100 when none is).
    int SettingsTextSize() const;
    void SetSettingsTextSize(int percent);

private:
    bool ReadFlag(const std::string& key) const;
    void WriteFlag(const std::string& key, bool value);
    bool ReadBool(const std::string& key, bool defaultValue) const;
    void WriteBool(const std::string& key, bool value);
    template <class T>
    std::optional<T> ReadNullable(const std::string& key) const;

    IStorageProvider& _storage;
};

}  // namespace Data
