#pragma once

// One row of the settings page: a label on the left and an on/off switch on the right.
// Build it with Create; the switch vibrates briefly on a tap when the player has
// vibration on.
//
//     auto* item = SwitchItem::Create(*page, "ZenMode", &settings);
//     localization.BindText(item->Text, "options.page.settings.option.zen_mode");
//     item->Switch->Set(settings.ZenMode(), false, true);

#include "engine/scene/Component.h"

namespace Engine::UI {
class Label;
}
namespace Tovera::UI {
class QuendaSwitch;
}

namespace Data {
class SettingsProvider;
}

namespace UI::Windows {

class SwitchItem final : public Engine::Component {
public:
    static constexpr float Height = 56.0f;

    static SwitchItem* Create(Engine::GameObject& parent, const char* name, const Data::SettingsProvider* settings);

    Engine::UI::Label* Text = nullptr;
    Tovera::UI::QuendaSwitch* Switch = nullptr;
};

}  // namespace UI::Windows
