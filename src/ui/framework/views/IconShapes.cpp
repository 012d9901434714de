#include "ui/framework/views/IconShapes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "themes/ThemedGraphic.h"

namespace Tovera::UI::Views::IconShapes {

namespace {

using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

Engine::UI::Image* Part(Engine::GameObject& parent, const char* name, Engine::Vector2 size, Engine::Vector2 position,
                        std::string_view key, float radius = 0, float rotation = 0) {
    auto* object = Engine::GameObject::Create(name, &parent);
    auto& rect = RectTransform::Of(*object);
    rect.Set(AnchorPreset::Center, size, position);
    if (rotation != 0) rect.SetLocalRotation(rotation);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    image->SetRadius(radius);
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(key));
    return image;
}

// A U-turn arrow: the head points along the top stroke, which bends down and back
// along the bottom; side -1 points left (undo), +1 right (redo).
void TurnArrow(Engine::GameObject& parent, std::string_view key, float side) {
    // For undo x(v) is v: the top stroke runs from -7 to 6.5, stopping one unit short of the tip
    // so that its end stays inside the head.
    const float top = 4.0f, bottom = -5.5f, tip = -8.0f, end = 6.5f;
    // Mirrored for redo: x runs the other way.
    auto x = [side](float v) { return -side * v; };
    Part(parent, "Top", {end - tip - 1.0f, Stroke}, {x((tip + 1.0f + end) / 2), top}, key, Stroke / 2);
    // Each head stroke is centred 2.6 right of and above or below the tip. Half its 7.5 length at
    // 45 degrees spans about 2.65 on each axis, so both strokes meet at the tip. The angle changes
    // sign with side to mirror the head as well.
    for (float dy : {2.6f, -2.6f})
        Part(parent, "Head", {7.5f, Stroke}, {x(tip + 2.6f), top + dy}, key, Stroke / 2, (dy > 0 ? 45.0f : -45.0f) * -side);
    // One extra Stroke of height makes the side reach the outer edges of the top and bottom
    // strokes, from -7 to 5.5, which closes the corners.
    Part(parent, "Side", {Stroke, top - bottom + Stroke}, {x(end - Stroke / 2), (top + bottom) / 2}, key, Stroke / 2);
    Part(parent, "Bottom", {9.0f, Stroke}, {x(end - 4.5f), bottom}, key, Stroke / 2);
}

}  // namespace

void Gear(Engine::GameObject& parent, std::string_view colorKey) {
    const float ring = Box - 8;
    Part(parent, "Ring", {ring, ring}, {0, 0}, colorKey, ring / 2)->SetOutlineWidth(Stroke);
    // Eight teeth on the ring's outside.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 45.0f;
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        // The ring's radius is 7, so a tooth's centre lies at 8.5 and the tooth covers 6.25 to
        // 10.75: it overlaps the ring and stays inside the box's half side of 11.
        const float at = ring / 2 + 1.5f;
        // Sine for x and cosine for y start at the top and go clockwise, so the turn is -angle to
        // keep the tooth's long side along the radius. Tooth 2 sits at (8.5, 0), turned by -90.
        Part(parent, "Tooth", {4.0f, 4.5f}, {at * std::sin(rad), at * std::cos(rad)}, colorKey, 1.0f, -angle);
    }
}

void Statistics(Engine::GameObject& parent, std::string_view colorKey) {
    const float heights[] = {8.0f, 13.0f, 18.0f};
    const float width = 4.0f, gap = 3.0f;
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * (width + gap);
        // Shifting by half the height difference puts all bars on one base line: the 8-high bar is
        // centred at -5 and the 18-high one at 0, both with their bottom at -9.
        Part(parent, "Bar", {width, heights[i]}, {x, (heights[i] - 18.0f) / 2}, colorKey, 1.0f);
    }
}

void Back(Engine::GameObject& parent, std::string_view colorKey) {
    Part(parent, "Shaft", {16, Stroke}, {1, 0}, colorKey, Stroke / 2);
    for (float angle : {45.0f, -45.0f})
        Part(parent, "Head", {9.5f, Stroke}, {-4.2f, angle > 0 ? 3.2f : -3.2f}, colorKey, Stroke / 2, angle);
}

void Pause(Engine::GameObject& parent, std::string_view colorKey) {
    for (float x : {-4.0f, 4.0f}) Part(parent, "Bar", {Stroke + 0.5f, 16}, {x, 0}, colorKey, 1.0f);
}

void Undo(Engine::GameObject& parent, std::string_view colorKey) { TurnArrow(parent, colorKey, -1.0f); }

void Redo(Engine::GameObject& parent, std::string_view colorKey) { TurnArrow(parent, colorKey, 1.0f); }

}  // namespace Tovera::UI::Views::IconShapes
