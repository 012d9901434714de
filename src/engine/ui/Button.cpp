/*
 * Taps and submits both go through Press, which raises OnClick only while the button can be used;
 * a submit then starts a flash that Update counts down.
 */
#include "engine/ui/Button.h"

#include "engine/runtime/Runtime.h"

namespace Engine::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Primary) return;
    Press();
}

void Button::OnSubmit() {
    Press();
    // Checked again because an OnClick handler may have just disabled the button.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, true);
    _submitFlash = Colors().fadeDuration;
}

void Button::Update() {
    Selectable::Update();
    if (_submitFlash < 0) return;
    _submitFlash -= GetRuntime().GetTime().UnscaledDeltaTime();
    if (_submitFlash <= 0) {
        _submitFlash = -1.0f;
        DoStateTransition(CurrentSelectionState(), false);
    } else {
        // Asks for another frame so the countdown goes on.
        GetRuntime().RequestFrame();
    }
}

void Button::OnDisable() {
    _submitFlash = -1.0f;
    Selectable::OnDisable();
}

}  // namespace Engine::UI
