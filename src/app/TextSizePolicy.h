#pragma once

// Lays every screen out at the player's text size: the interface's text scale follows
// the setting from the start and at every change, and on the desktop Ctrl+plus,
// Ctrl+minus and Ctrl+0 step it up, down and back to normal from any screen (the choice
// is stored, as the options' row would store it). The field's numbers keep following
// their cells: the setting is for texts.
//
//     TextSizePolicy textSize(settings, ui, events);   // the scale is set at once

#include "engine/core/Subscription.h"

namespace Data {
class SettingsProvider;
}
namespace Engine {
class EventSystem;
struct KeyEventData;
}  // namespace Engine
namespace Engine::UI {
class UiSystem;
}

namespace App {

class TextSizePolicy {
public:
    // Everything passed must outlive the policy; events may be null (no keys).
    TextSizePolicy(Data::SettingsProvider& settings, Engine::UI::UiSystem& ui, Engine::EventSystem* events);

private:
    void OnKey(Engine::KeyEventData& key);

    Data::SettingsProvider& _settings;
    Engine::UI::UiSystem& _ui;
    Engine::Subscription _changed;
    Engine::Subscription _keys;
};

}  // namespace App
