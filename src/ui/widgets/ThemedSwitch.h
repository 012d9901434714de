#pragma once

// Paints a Switch's track colours (on and off) from the colour theme and repaints them
// on every theme change, animated only when the switch is sliding at that moment.
//
//     object->AddComponent<Tovera::UI::Switch>();
//     object->AddComponent<Tovera::UI::ThemedSwitch>(std::string(ColorKeys::SwitchOn), std::string(ColorKeys::SwitchOff));
//
// Both keys are looked up in every theme; a key the theme lacks is a KeyNotFoundException.

#include <string>
#include <utility>

#include "themes/ThemedBase.h"

namespace Tovera::UI {

class Switch;

class ThemedSwitch final : public ColorThemes::ThemedBase {
public:
    ThemedSwitch(std::string colorBgOn, std::string colorBgOff)
        : _colorBgOn(std::move(colorBgOn)), _colorBgOff(std::move(colorBgOff)) {}

    Switch* PaintedSwitch() const { return _switch; }

protected:
    void Awake() override;
    void OnThemeChanged(const ::ColorThemes::QuendaThemeConfig& theme) override;

private:
    std::string _colorBgOn;
    std::string _colorBgOff;
    Switch* _switch = nullptr;
};

}  // namespace Tovera::UI
