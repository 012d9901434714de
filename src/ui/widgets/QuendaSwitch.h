#pragma once

// The settings page's switch: flips like Switch (a tap, or Enter) and then gives a short 30 ms vibration
// when the player has vibration on and the device can vibrate. Without a settings
// provider, or without native bridges in the interface root's scope, it never vibrates.
//
//     auto* sw = object->AddComponent<Tovera::UI::QuendaSwitch>();
//     sw->SetSettings(&settings);   // must outlive the switch

#include "ui/widgets/Switch.h"

namespace Data {
class SettingsProvider;
}

namespace Tovera::UI {

class QuendaSwitch : public Switch {
public:
    static constexpr int VibrationMilliseconds = 30;

    void SetSettings(const Data::SettingsProvider* settings) { _settings = settings; }

protected:
    void Flip() override;

private:
    const Data::SettingsProvider* _settings = nullptr;
};

}  // namespace Tovera::UI
