#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/EventHandlers.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

// The newest system that is still alive; the constructor and destructor below maintain it as a
// chain through _previous.
EventSystem* current = nullptr;

// Calls fn on every live handler H of the object; a throwing handler is logged.
template <class H, class F>
void Execute(GameObject* object, F&& fn) {
    // A null object is an ordinary case: a press on nothing, or a target destroyed in the
    // meantime, simply reaches nobody.
    if (!object) return;
    // The targets are gathered before any is called, since a handler may add, remove or disable
    // components and upset an index loop over the live list.
    std::vector<WeakRef<Component>> targets;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) targets.emplace_back(c);
    }
    for (auto& ref : targets) {
        Component* c = ref.Get();
        // An earlier handler in the same round may have destroyed or disabled this one, so the
        // test from the gathering loop is repeated.
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::Error("An input handler on {0} failed: {1}", object->Name(), e.what());
        }
    }
}

}  // namespace

// Remembers the system that was current before, so a nested one (in a test, say) can hand back to
// it when destroyed.
EventSystem::EventSystem(UI::UiSystem& ui) : _ui(ui), _previous(current) { current = this; }

EventSystem::~EventSystem() {
    // A system that is not the current one leaves the pointer alone, so destroying it does not
    // displace the newer one.
    if (current == this) current = _previous;
}

EventSystem& EventSystem::Current() {
    if (!current) throw InvalidOperationException("No EventSystem exists: create one with the UiSystem before feeding input.");
    return *current;
}

EventSystem* EventSystem::CurrentOrNull() { return current; }

void EventSystem::BeginFrame() { _pressedThisFrame.clear(); }

// Creates the record the first time a pointer id is seen. The callers keep the reference while
// handlers run; that holds because a std::map does not move its elements when another pointer is
// added.
EventSystem::PointerState& EventSystem::State(int pointerId) {
    PointerState& state = _pointers[pointerId];
    state.data.pointerId = pointerId;
    return state;
}

// Copies the weak targets into the plain pointers that handlers read, so a destroyed object shows
// up as null. It also clears the used flag, which makes it the step to run before a new event goes
// out.
void EventSystem::Refresh(PointerState& state) {
    state.data.pointerPress = state.press.Get();
    state.data.pointerDrag = state.drag.Get();
    state.data.pointerEnter = state.hovered.empty() ? nullptr : state.hovered.front().Get();
    state.data.used = false;
}

// Exits go to objects in the old chain but not the new, then enters to those in the new but not
// the old. Moving from one button to its sibling in the same panel therefore exits the first and
// enters the second, while the panel, present in both chains, hears nothing. A null hit gives an
// empty chain and exits everything.
void EventSystem::UpdateHover(PointerState& state, GameObject* hit) {
    std::vector<WeakRef<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->Parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<WeakRef<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const WeakRef<GameObject>& r) { return r.Get() == o; });
    };
    std::vector<WeakRef<GameObject>> old = std::move(state.hovered);
    // Stored before any handler runs, so pointerEnter already names the new object during the
    // exits. It is a copy because the enter loop below still goes through chain.
    state.hovered = chain;
    Refresh(state);
    for (auto& ref : old)
        if (GameObject* o = ref.Get(); o && !contains(chain, o))
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    for (auto& ref : chain)
        if (GameObject* o = ref.Get(); o && !contains(old, o))
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
}

// Starts a press: hover is brought up to date first, then the targets are fixed for the whole
// press, then focus moves, and the down handler runs last, when all of that is in place.
void EventSystem::PointerDown(Vector2 screenPoint, PointerButton button, int pointerId) {
    SceneWalk walk(_ui.GetRuntime().GetScene());
    _ui.GetRuntime().RequestFrame();  // input is drawn, whatever it changes
    PointerState& state = State(pointerId);
    // Another button pressed during a press is part of it; only the first one counts.
    if (state.down) return;
    GameObject* hit = _ui.RaycastTop(screenPoint);
    PointerEventData& d = state.data;
    // The delta is taken before position is overwritten two steps further on; the other way round
    // it would be zero.
    d.delta = _ui.ScreenToWorld(screenPoint) - d.position;
    d.button = button;
    d.modifiers = _modifiers;
    d.screenPosition = d.pressScreenPosition = screenPoint;
    d.position = d.pressPosition = _ui.ScreenToWorld(screenPoint);
    d.dragging = false;
    d.eligibleForClick = true;
    UpdateHover(state, hit);

    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // An object that handles clicks but not presses still counts as the pressed one, so
    // pointerPress is set and it can hear OnPointerUp if it handles that.
    if (!press) press = click;
    state.press = press;
    state.clickTarget = click;
    state.drag = FindHandler<IDragHandler>(hit);
    state.down = true;
    // Needed again after UpdateHover, which refreshed the data while the press and drag targets
    // were still the old ones.
    Refresh(state);
    // Focus follows the press, and a press on nothing clears it; the ring goes.
    _focusVisible = false;
    // Other buttons leave the focus where it is.
    if (button == PointerButton::Primary) SetSelected(FindHandler<ISelectHandler>(hit));
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(state.data); });
}

// Updates hover on any move, and while a press is held decides whether it has become a drag. The
// distance is measured from where the press began, not from the last move, so slow movement adds
// up.
void EventSystem::PointerMove(Vector2 screenPoint, int pointerId) {
    SceneWalk walk(_ui.GetRuntime().GetScene());
    _ui.GetRuntime().RequestFrame();
    PointerState& state = State(pointerId);
    PointerEventData& d = state.data;
    Vector2 world = _ui.ScreenToWorld(screenPoint);
    d.delta = world - d.position;
    d.position = world;
    d.screenPosition = screenPoint;
    UpdateHover(state, _ui.RaycastTop(screenPoint));
    if (!state.down) return;
    GameObject* drag = state.drag.Get();
    if (!drag) {
        // A press that moved too far is no tap, even without anything to drag.
        if ((screenPoint - d.pressScreenPosition).Length() >= _dragThreshold) d.eligibleForClick = false;
        return;
    }
    // With the default threshold of 10, a press at (100, 100) moved to (106, 108) has gone exactly
    // 10 pixels and starts a drag. From then on dragging stays true and the click stays off, even
    // if the pointer returns to its starting point.
    if (!d.dragging && (screenPoint - d.pressScreenPosition).Length() >= _dragThreshold) {
        d.dragging = true;
        d.eligibleForClick = false;
        Refresh(state);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(state.data); });
        // The pressed object lets go once a drag takes over from it.
        if (GameObject* press = state.press.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
            // With the press forgotten, PointerUp finds null here later and the object does not
            // hear a second OnPointerUp.
            state.press.Reset();
        }
    }
    // The move that begins a drag falls through to here, so OnBeginDrag is followed at once by an
    // OnDrag with the same position.
    if (d.dragging) {
        Refresh(state);
        Execute<IDragHandler>(state.drag.Get(), [&](IDragHandler& h) { h.OnDrag(state.data); });
    }
}

void EventSystem::PointerUp(Vector2 screenPoint, PointerButton button, int pointerId) {
    SceneWalk walk(_ui.GetRuntime().GetScene());
    _ui.GetRuntime().RequestFrame();
    PointerState& state = State(pointerId);
    if (!state.down || button != state.data.button) return;
    PointerEventData& d = state.data;
    Vector2 world = _ui.ScreenToWorld(screenPoint);
    d.delta = world - d.position;
    d.position = world;
    d.screenPosition = screenPoint;
    d.button = button;
    d.modifiers = _modifiers;
    if (!d.dragging && (screenPoint - d.pressScreenPosition).Length() >= _dragThreshold) d.eligibleForClick = false;
    GameObject* hit = _ui.RaycastTop(screenPoint);
    Refresh(state);
    GameObject* press = state.press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    GameObject* clickTarget = state.clickTarget.Get();
    if (d.eligibleForClick && clickTarget && FindHandler<IPointerClickHandler>(hit) == clickTarget) {
        ++d.clickCount;
        Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
    }
    if (d.dragging) Execute<IEndDragHandler>(state.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
    state.down = false;
    d.dragging = false;
    d.eligibleForClick = false;
    state.press.Reset();
    state.clickTarget.Reset();
    state.drag.Reset();
    // A finger lifts off the screen: it hovers nothing any more. The mouse stays.
    if (pointerId != 0) UpdateHover(state, nullptr);
    else UpdateHover(state, hit);
}

// Ends the hover alone. A held press and its drag target stay, so a drag can go on when the
// pointer comes back.
void EventSystem::PointerLeave(int pointerId) {
    SceneWalk walk(_ui.GetRuntime().GetScene());
    _ui.GetRuntime().RequestFrame();
    UpdateHover(State(pointerId), nullptr);
}

void EventSystem::KeyDown(Key key, KeyModifiers modifiers) {
    SceneWalk walk(_ui.GetRuntime().GetScene());
    _ui.GetRuntime().RequestFrame();
    _modifiers = modifiers;
    KeyEventData data{key, modifiers};
    try {
        KeyPressed.Raise(data);
    } catch (const std::exception& e) {
        Log::Error("A key listener failed: {0}", e.what());
    }
    // A key a listener took is not seen by the frame's pollers either (the back key's
    // listener among them).
    if (data.used) return;
    _pressedThisFrame.push_back(key);
    if (key == Key::Tab) {
        MoveFocus(!modifiers.shift);
        return;
    }
    if (key == Key::Escape) {
        try {
            BackPressed.Raise();
        } catch (const std::exception& e) {
            Log::Error("A back-key listener failed: {0}", e.what());
        }
        return;
    }
    if (key == Key::Enter || key == Key::Space) {
        GameObject* target = FindHandler<ISubmitHandler>(_selected.Get());
        Execute<ISubmitHandler>(target, [](ISubmitHandler& h) { h.OnSubmit(); });
    }
}

namespace {

struct FocusCandidate {
    GameObject* object;
    Rect rect;
};

// True when ancestor is the object itself or lies above it; a null object, meaning the raycast hit
// nothing, gives false.
bool Covers(GameObject* ancestor, GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// Walks depth first, leaving out inactive subtrees. A selectable that fails the tests does not
// stop the walk, so its children are still considered.
void CollectFocusable(GameObject& object, UI::UiSystem& ui, std::vector<FocusCandidate>& out) {
    if (!object.ActiveInHierarchy()) return;
    auto* selectable = object.GetComponent<UI::Selectable>();
    auto* rect = UI::RectTransform::Find(object);
    if (selectable && rect && selectable->IsActiveAndEnabled() && selectable->IsInteractable() && selectable->Navigable() &&
        dynamic_cast<ISubmitHandler*>(selectable)) {
        Rect r = ui.ScreenRectOf(*rect);
        // Only what a tap at its centre would reach: a popup's backdrop hides the rest.
        if (r.width > 0 && r.height > 0 && Covers(&object, ui.RaycastTop(r.Center()))) out.push_back({&object, r});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectFocusable(*object.GetChild(i), ui, out);
}

}  // namespace

bool EventSystem::MoveFocus(bool forward) {
    _ui.UpdateLayout();
    std::vector<FocusCandidate> candidates;
    Scene& scene = _ui.GetRuntime().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) CollectFocusable(*scene.GetRoot(i), _ui, candidates);
    if (candidates.empty()) return false;
    // Reading order: rows top to bottom (centres within a few pixels share a row), then left to right.
    auto row = [](const FocusCandidate& c) { return std::lround(c.rect.Center().y / 6.0f); };
    std::stable_sort(candidates.begin(), candidates.end(), [&](const FocusCandidate& a, const FocusCandidate& b) {
        if (row(a) != row(b)) return row(a) < row(b);
        return a.rect.Center().x < b.rect.Center().x;
    });
    const int count = static_cast<int>(candidates.size());
    auto indexOf = [&](const GameObject* object) {
        for (int i = 0; i < count; ++i)
            if (object && candidates[static_cast<std::size_t>(i)].object == object) return i;
        return -1;
    };
    const int at = indexOf(_selected.Get());
    if (at < 0) {
        for (auto earlier = _focusHistory.rbegin(); earlier != _focusHistory.rend(); ++earlier) {
            if (const int back = indexOf(earlier->Get()); back >= 0) {
                SetSelected(candidates[static_cast<std::size_t>(back)].object);
                _focusVisible = true;
                return true;
            }
        }
    }
    const int next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    SetSelected(candidates[static_cast<std::size_t>(next)].object);
    _focusVisible = true;
    return true;
}

bool EventSystem::WasKeyPressedThisFrame(Key key) const {
    return std::find(_pressedThisFrame.begin(), _pressedThisFrame.end(), key) != _pressedThisFrame.end();
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) return;
    if (old) {
        std::erase_if(_focusHistory, [old](const WeakRef<GameObject>& e) { return !e.Get() || e.Get() == old; });
        _focusHistory.emplace_back(old);
        if (_focusHistory.size() > MaxFocusHistory) _focusHistory.erase(_focusHistory.begin());
    }
    _selected = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerDown() const {
    return std::any_of(_pointers.begin(), _pointers.end(), [](const auto& p) { return p.second.down; });
}

// Uses find rather than State, so asking about an unknown pointer gives a default position without
// creating a record.
Vector2 EventSystem::PointerPosition(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? Vector2{} : it->second.data.screenPosition;
}

}  // namespace Engine
