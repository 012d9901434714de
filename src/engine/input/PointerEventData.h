#pragma once

// What the EventSystem tells a handler about a pointer: where it is and where it went
// down (screen pixels, y downwards from the top-left, and the same in the canvas's world
// space, y upwards), which button, how far it moved since the last event, and which
// objects it pressed, hovers and drags. Handlers receive it by reference; Use() marks it
// as handled.

#include "engine/input/Key.h"
#include "engine/render/Vector2.h"

namespace Engine {

class GameObject;

enum class PointerButton { Primary, Secondary, Middle };

struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    KeyModifiers modifiers;              // held at the press (and at the release for the click)
    Vector2 screenPosition;              // pixels, y down
    Vector2 pressScreenPosition;         // where the press began
    Vector2 position;                    // world space (pixels, y up)
    Vector2 pressPosition;               // world space, where the press began
    Vector2 delta;                       // world space, since the previous event
    GameObject* pointerEnter = nullptr;  // the hovered object (the raycast hit)
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;   // the object being dragged
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace Engine
