#pragma once

// The settings page: one switch per setting, with the rules of what is shown. The
// vibration row (and its spacer) only on a device with a vibrator; the row that follows
// the system's dark theme (and its separator) only where the desktop reports a colour
// scheme; while it is on, the dark-theme switch shows the system's state and cannot be
// used. Tips under zen mode and long-press marking say what they do. The language row
// names the language in use; a tap raises languageClick (the chooser opens).
//
// Switches toggled by the player raise the matching event with the new value; set from
// code (Initialize, focus regained) they stay silent.

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "screens/options/OptionsPageViewBase.h"

namespace Engine::UI {
class Label;
}

namespace Data {
class SettingsProvider;
}

namespace UI::Windows {

class OptionsItem;
class SwitchItem;

class OptionsSettingsPageView final : public OptionsPageViewBase {
public:
    // Every opening: which rows show, and every switch from the settings, silently.
    void Initialize(const Data::SettingsProvider& settingsProvider);
    // While following the system, the dark-theme switch takes the system's state.
    void ShowSystemDarkState();

    Engine::Event<bool> VibrationSwitchClick;
    Engine::Event<bool> SyncDarkModeSwitchClick;
    Engine::Event<bool> DarkModeSwitchClick;
    Engine::Event<bool> ZenModeSwitchClick;
    Engine::Event<bool> LongTapSwitchClick;
    Engine::Event<bool> HighlightMistakesSwitchClick;
    Engine::Event<bool> HintReasonsSwitchClick;
    Engine::Event<> languageClick;

    SwitchItem* m_vibrationSwitchItem = nullptr;
    Engine::GameObject* m_vibrationSwitchItemSpace = nullptr;
    SwitchItem* m_syncDarkModeSwitchItem = nullptr;
    Engine::GameObject* m_syncDarkModeSeparator = nullptr;
    SwitchItem* m_darkModeSwitchItem = nullptr;
    SwitchItem* m_zenModeSwitchItem = nullptr;
    Engine::UI::Label* m_zenModeTipText = nullptr;
    SwitchItem* m_longTapSwitchItem = nullptr;
    Engine::UI::Label* m_longTapTipText = nullptr;
    SwitchItem* m_highlightMistakesSwitchItem = nullptr;
    SwitchItem* m_hintReasonsSwitchItem = nullptr;
    OptionsItem* m_languageOption = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    void OnSyncSwitched(bool on);
    std::vector<Engine::UI::Label*> BoundLabels() const;

    const Data::SettingsProvider* _settingsProvider = nullptr;
    std::vector<Engine::Subscription> _switches;
};

}  // namespace UI::Windows
