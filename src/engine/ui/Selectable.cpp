#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    // Gives up the selection only if the event system still points at this object.
    if (!value && _hasSelection)
        if (auto* events = EventSystem::CurrentOrNull(); events && events->CurrentSelected() == &GetGameObject())
            events->SetSelected(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

Graphic* Selectable::TargetGraphic() const {
    // Once set, the target is used even when null, which means no tinting; until then the object's
    // own Graphic serves.
    if (_targetSet) return _target.Get();
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
    _targetSet = true;
    _shownValid = false;
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    // Without this an unchanged state would return early and leave the old colours showing.
    _shownValid = false;
    EvaluateAndTransition(true);
}

// The order is the ranking: an interactable element both selected and hovered shows as Selected.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (auto* events = EventSystem::CurrentOrNull()) events->SetSelected(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Primary) return;
    if (IsInteractable()) Select();
    // Recorded even while not interactable, so an element that becomes interactable under a held
    // button shows as Pressed.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Primary) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // _pointerDown is left alone, so a press dragged off an interactable element shows as Pressed
    // until the release.
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake() { _shownValid = false; }

void Selectable::OnEnable() { EvaluateAndTransition(true); }

// Clears what the events had set, so a later enable does not start from an old press, hover or
// selection, and keeps a fade from resuming.
void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    _fading = false;
    if (Graphic* g = TargetGraphic(); g && _transition == Transition::ColorTint) g->SetTint(Color::White());
    _shownValid = false;
}

void Selectable::Update() {
    // Opacity groups above may have changed; the state follows them.
    EvaluateAndTransition();
    if (!_fading) return;
    Graphic* g = TargetGraphic();
    if (!g) {
        _fading = false;
        return;
    }
    _fadeElapsed += GetRuntime().GetTime().UnscaledDeltaTime();
    // With a duration of 0.1 and 0.025 elapsed, t is 0.25; the step that reaches 1 ends the fade
    // and asks for no further frame.
    float t = _fadeDuration > 0 ? std::min(_fadeElapsed / _fadeDuration, 1.0f) : 1.0f;
    g->SetTint(Color::Lerp(_fadeFrom, _fadeTo, t));
    if (t >= 1.0f) _fading = false;
    else GetRuntime().RequestFrame();
}

// The instant flag counts only when there is something to show: if the state is already shown, a
// running fade carries on.
void Selectable::EvaluateAndTransition(bool instant) {
    SelectionState state = CurrentSelectionState();
    if (_shownValid && state == _shown) return;
    _shown = state;
    _shownValid = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition != Transition::ColorTint) return;
    Color tint;
    switch (state) {
        case SelectionState::Normal:
            tint = _colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = _colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = _colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = _colors.disabledColor;
            break;
    }
    float m = _colors.colorMultiplier;
    StartTint({std::min(tint.r * m, 1.0f), std::min(tint.g * m, 1.0f), std::min(tint.b * m, 1.0f), std::min(tint.a * m, 1.0f)},
              instant);
}

void Selectable::StartTint(const Color& target, bool instant) {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (instant || _colors.fadeDuration <= 0) {
        g->SetTint(target);
        _fading = false;
        return;
    }
    // Starting from the tint now showing keeps a change in mid-fade from jumping.
    _fadeFrom = g->Tint();
    _fadeTo = target;
    _fadeElapsed = 0.0f;
    _fadeDuration = _colors.fadeDuration;
    _fading = true;
}

}  // namespace Engine::UI
