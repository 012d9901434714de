/*
 * Funnels clicks and submits into one flip, which OnSubmit refuses while the toggle is inactive or
 * not interactable.
 */
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    // State and checkmark are updated before listeners run, so a handler reads the new value.
    SetIsOnWithoutNotify(on);
    ValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    Show();
}

void Toggle::SetCheckmark(GameObject* checkmark) {
    _checkmark = checkmark;
    Show();
}

void Toggle::Show() {
    if (GameObject* mark = _checkmark.Get(); mark && mark->ActiveSelf() != _isOn) mark->SetActive(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Primary) return;
    OnSubmit();
}

void Toggle::OnSubmit() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace Engine::UI
