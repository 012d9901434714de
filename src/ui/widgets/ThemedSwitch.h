#pragma once

// Paints a Switch's track colours (on and off) from the colour theme and repaints them
// on every theme change, animated only when the switch is sliding at that moment.
//
//     object->AddComponent<Tovera::UI::Switch>();
//     object->AddComponent<Tovera::ColorThemes::ThemedSwitch>(ColorKeys::SwitchOn, ColorKeys::SwitchOff);
//
// Both keys are looked up in every theme; a key the theme lacks is a KeyNotFoundException.

#include <string>
#include <utility>

#include "themes/ThemedBase.h"

namespace Tovera::UI {
class Switch;
}

namespace Tovera::ColorThemes {

class ThemedSwitch final : public ThemedBase {
public:
    ThemedSwitch(std::string colorBgOn, std::string colorBgOff)
        : _colorBgOn(std::move(colorBgOn)), _colorBgOff(std::move(colorBgOff)) {}

    Tovera::UI::Switch* PaintedSwitch() const { return _switch; }

protected:
    void Awake() override;
    void OnThemeChanged(const QuendaThemeConfig& theme) override;

private:
    std::string _colorBgOn;
    std::string _colorBgOff;
    Tovera::UI::Switch* _switch = nullptr;
};

}  // namespace Tovera::ColorThemes
