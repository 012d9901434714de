#pragma once

// Turns raw pointer and key input into the interface's events. The platform loop (or a
// test, or the script runner) feeds it presses, moves, releases and keys in screen
// pixels (y down); it hit-tests through the UiSystem, so an event goes to the topmost
// element that takes hits, and from there to the nearest object up the tree that
// handles it (see EventHandlers.h).
//
//   down    -> OnPointerDown on the pressed object; the pressed selectable gets focus
//   move    -> OnPointerExit / OnPointerEnter as the hovered object changes; once a held
//              pointer moved DragThreshold pixels: OnBeginDrag, then OnDrag per move
//   up      -> OnPointerUp on the pressed object; OnPointerClick when released over the
//              same object without a drag; OnEndDrag after a drag
//   A second button pressed while one is held is ignored, and so is its release.
//   any key -> KeyPressed first; a handler that Use()s the key ends its handling there
//              (WasKeyPressedThisFrame does not see it either)
//   Escape  -> the back key: BackPressed is raised and BackPressedThisFrame is true
//   Tab, Shift+Tab -> the focus moves to the next or previous selectable in reading
//              order among those a tap could reach (not covered, interactable,
//              navigable), and the focus ring shows until the pointer is used
//   Enter, Space -> OnSubmit on the focused object
//
// Handlers run inside a scene walk, so they may re-parent and destroy freely (the
// changes apply after the event). A handler that throws is logged; the event goes on.
//
//     Engine::EventSystem events(ui);          // becomes EventSystem::Current()
//     events.PointerDown({100, 200});  events.PointerUp({100, 200});   // a tap

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/WeakRef.h"

namespace Engine::UI {
class UiSystem;
}

namespace Engine {

class GameObject;

class EventSystem {
public:
    explicit EventSystem(UI::UiSystem& ui);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Throws InvalidOperationException when there is none.
    static EventSystem& Current();
    static EventSystem* CurrentOrNull();

    // Starts a new frame of input: the "this frame" key flags are cleared.
    void BeginFrame();

    void PointerDown(Vector2 screenPoint, PointerButton button = PointerButton::Primary, int pointerId = 0);
    void PointerMove(Vector2 screenPoint, int pointerId = 0);
    void PointerUp(Vector2 screenPoint, PointerButton button = PointerButton::Primary, int pointerId = 0);
    // The pointer left the window: exits for what it hovered.
    void PointerLeave(int pointerId = 0);
    void KeyDown(Key key, KeyModifiers modifiers = {});
    // The modifiers held, as the platform last reported them; pointer events carry them.
    KeyModifiers Modifiers() const { return _modifiers; }
    void SetModifiers(KeyModifiers modifiers) { _modifiers = modifiers; }

    bool WasKeyPressedThisFrame(Key key) const;
    bool BackPressedThisFrame() const { return WasKeyPressedThisFrame(Key::Escape); }
    // Raised for every press of the back key, after the frame flag is set.
    Event<> BackPressed;
    // Raised for every key press before the engine's own handling.
    Event<KeyEventData&> KeyPressed;

    GameObject* CurrentSelected() const { return _selected.Get(); }
    // Moves the focus: OnDeselect on the old object, OnSelect on the new (null clears).
    void SetSelected(GameObject* object);
    // The focus moved by the keyboard and is to be shown; a pointer press hides it.
    bool FocusVisible() const { return _focusVisible && _selected.Get(); }
    void SetFocusVisible(bool visible) { _focusVisible = visible; }
    // Tab's move: the next (or previous) reachable selectable, wrapping around; false
    // when there is none. When the focus is gone (its popup closed, its page left) Tab
    // comes back to the newest earlier focus that can be reached again, so a chooser
    // closed by the keyboard leaves the player on the row that opened it.
    bool MoveFocus(bool forward);

    // Pixels a held pointer must move before a drag begins (and a click is off).
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Whether any pointer is down.
    bool IsPointerDown() const;
    // The pointer's last known screen position.
    Vector2 PointerPosition(int pointerId = 0) const;

    // The nearest object from start upwards with an active component implementing H.
    template <class H>
    static GameObject* FindHandler(GameObject* start);

private:
    struct PointerState {
        PointerEventData data;
        std::vector<WeakRef<GameObject>> hovered;  // the hovered object and its ancestors
        WeakRef<GameObject> press;
        WeakRef<GameObject> clickTarget;
        WeakRef<GameObject> drag;
        bool down = false;
    };

    PointerState& State(int pointerId);
    void UpdateHover(PointerState& state, GameObject* hit);
    void Refresh(PointerState& state);

    UI::UiSystem& _ui;
    EventSystem* _previous;
    std::map<int, PointerState> _pointers;
    WeakRef<GameObject> _selected;
    // Where the focus was before, newest last; a few are enough for popups over pages.
    std::vector<WeakRef<GameObject>> _focusHistory;
    static constexpr std::size_t MaxFocusHistory = 8;
    std::vector<Key> _pressedThisFrame;
    KeyModifiers _modifiers;
    bool _focusVisible = false;
    float _dragThreshold = 10.0f;
};

}  // namespace Engine

#include "engine/scene/GameObject.h"

namespace Engine {

template <class H>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
        }
    }
    return nullptr;
}

}  // namespace Engine
