/*
 * Tells a click from a hold: a primary press starts the timer, Update counts it by frames, and
 * reaching m_LongPressTime raises m_OnLongPress and sets _skipClick, so the click from the same
 * press is dropped. Releasing the primary button or leaving the element stops the count.
 * Submitting bypasses the timer and shows a brief pressed state that Update ends.
 */
#include "ui/widgets/LongPressButton.h"

#include "engine/runtime/Runtime.h"

namespace Tovera::UI {

using Engine::PointerButton;
using Engine::PointerEventData;

void LongPressButton::SetLongPressEnabled(bool value) {
    m_LongPressEnabled = value;
    StopTimer();
}

void LongPressButton::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Primary || eventData.modifiers.shift || !m_LongPressEnabled) return;
    _skipClick = false;
    StopTimer();
    _longPressTimer.running = true;
}

void LongPressButton::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    if (eventData.button == PointerButton::Primary) StopTimer();
}

void LongPressButton::OnPointerExit(PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    StopTimer();
}

void LongPressButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Primary || eventData.modifiers.shift) return;
    if (!_skipClick) Press();
}

void LongPressButton::OnSubmit() {
    Press();
    // Checked again because a click handler may have disabled the button, and then no flash is
    // started.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(Engine::UI::SelectionState::Pressed, true);
    _submitFlash = Colors().fadeDuration;
}

void LongPressButton::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Raise();
}

void LongPressButton::Update() {
    Selectable::Update();
    const float dt = GetRuntime().GetTime().UnscaledDeltaTime();
    if (_longPressTimer.running) {
        // Checked before adding the frame, so a zero time fires on the first frame.
        if (_longPressTimer.elapsed >= m_LongPressTime) {
            // Set before the event, so if a handler disables the button, the reset in OnDisable
            // stands.
            _skipClick = true;
            StopTimer();
            m_OnLongPress.Raise();
        } else {
            // With a time of 0.5 and frames of 0.25, elapsed reaches 0.5 on the second Update and
            // the event comes on the third.
            _longPressTimer.elapsed += dt;
            GetRuntime().RequestFrame();  // the press is timed by frames
        }
    }
    // A negative value means no flash is running, so a fade duration of 0 still counts as one and
    // ends on the next Update.
    if (_submitFlash >= 0) {
        _submitFlash -= dt;
        if (_submitFlash <= 0) {
            _submitFlash = -1.0f;
            DoStateTransition(CurrentSelectionState(), false);
        } else {
            GetRuntime().RequestFrame();
        }
    }
}

void LongPressButton::OnDisable() {
    Selectable::OnDisable();
    StopTimer();
    _skipClick = false;
    _submitFlash = -1.0f;
}

}  // namespace Tovera::UI
