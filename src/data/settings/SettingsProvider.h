#pragma once

// The single owner of the player's settings. It keeps no values: every read goes to the
// preferences, every write goes there first (flushed at once), then AnySettingChanged
// is raised, then the setting's own event, then, for vibration, zen mode, long-press
// marking and mistake highlighting, the new value is reported to analytics when an
// analytics sink is attached. Setting a value equal to the stored one still does all of it.
//
//     Data::SettingsProvider settings(prefs, application);   // the preferences, the native bridge
//     settings.Initialize();                         // no vibrator: vibration off
//     Engine::Subscription onDark = settings.DarkModeChanged.Subscribe([](bool on) { ... });
//     settings.SetAnalytics(&analytics);             // once analytics exists
//
// Main thread only; events are raised synchronously inside the setter.

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Tovera::NativeUtils {
class IApplicationUtils;
}

namespace Data {

class ISettingsAnalytics;
class QuendaPrefsManager;

class SettingsProvider {
public:
    // The preferences and the application utilities must outlive the provider.
    SettingsProvider(QuendaPrefsManager& prefs, Tovera::NativeUtils::IApplicationUtils& application);

    // Turns vibration off (with its event and report) on a device without a vibrator.
    void Initialize();

    // May be null (no reports); the sink must outlive its attachment.
    void SetAnalytics(ISettingsAnalytics* analytics) { _analytics = analytics; }

    bool Vibration() const;
    void SetVibration(bool value);
    bool LongTapMarking() const;
    void SetLongTapMarking(bool value);
    bool HighlightMistakes() const;
    void SetHighlightMistakes(bool value);
    bool ZenMode() const;
    void SetZenMode(bool value);
    // Whether a hint shows the line that says why its cell is right (AnySettingChanged only).
    bool HintReasons() const;
    void SetHintReasons(bool value);
    // False whatever is stored when the platform has no system dark theme.
    bool SyncDarkMode() const;
    void SetSyncDarkMode(bool value);
    bool DarkMode() const;
    void SetDarkMode(bool value);

    // The text size in percent, always one of TextSize::Steps (a stored value that is
    // not one reads as the nearest, and stays stored as it was until a new choice).
    int TextSize() const;
    // Stores the nearest step to percent; raises AnySettingChanged, then TextSizeChanged.
    void SetTextSize(int percent);

    // The stored culture name, or none; the localisation turns it into a culture.
    std::optional<std::string> Language() const;
    // Stores the player's language (the localisation is switched by the caller); raises
    // AnySettingChanged only.
    void SetLanguage(const std::string& culture);

    Engine::Event<> AnySettingChanged;
    Engine::Event<bool> LongTapMarkingChanged;
    Engine::Event<bool> HighlightMistakesChanged;
    Engine::Event<bool> ZenModeChanged;
    Engine::Event<bool> SyncDarkModeChanged;
    Engine::Event<bool> DarkModeChanged;
    Engine::Event<int> TextSizeChanged;

private:
    QuendaPrefsManager& _prefs;
    Tovera::NativeUtils::IApplicationUtils& _application;
    ISettingsAnalytics* _analytics = nullptr;
};

}  // namespace Data
