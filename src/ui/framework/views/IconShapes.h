#pragma once

// The game's icons drawn as shapes of one weight in one box, so every round button
// shows an icon of the same optical size, well inside its circle: the gear, the bars of
// the statistics, the back arrow, the pause bars and the undo and redo arrows. Each is
// built of themed images (colorKey) centred in parent; none takes taps.
//
//     Tovera::UI::Views::IconShapes::Gear(button->GetGameObject(), Keys::ButtonSecondaryText);

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Tovera::UI::Views::IconShapes {

// The icon box's side and the stroke of its lines, in layout units.
inline constexpr float Box = 22.0f;
inline constexpr float Stroke = 3.0f;

void Gear(Engine::GameObject& parent, std::string_view colorKey);
void Statistics(Engine::GameObject& parent, std::string_view colorKey);
void Back(Engine::GameObject& parent, std::string_view colorKey);
void Pause(Engine::GameObject& parent, std::string_view colorKey);
// A U-turn arrow pointing back (undo) or on (redo, the mirror image).
void Undo(Engine::GameObject& parent, std::string_view colorKey);
void Redo(Engine::GameObject& parent, std::string_view colorKey);

}  // namespace Tovera::UI::Views::IconShapes
