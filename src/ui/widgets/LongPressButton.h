#pragma once

// A selectable that tells a tap from a long press: a press held for LongPressTime
// (unscaled seconds, counted frame by frame) raises onLongPress and swallows the release
// click; a shorter tap raises onClick. Leaving the element or releasing before the time
// cancels the long press. Only a plain primary press counts: other buttons and a
// Shift+click are left to the object's other handlers. Every cell of the puzzle field is one.
//
//     auto* button = cell->AddComponent<Tovera::UI::LongPressButton>();
//     Engine::Subscription onTap = button->onClick().Subscribe([] { ... });
//     Engine::Subscription onHold = button->onLongPress().Subscribe([] { ... });
//     button->SetLongPressEnabled(settings.LongTapMarking());

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Tovera::UI {

class LongPressButton : public Engine::UI::Selectable, public Engine::IPointerClickHandler, public Engine::ISubmitHandler {
public:
    bool LongPressEnabled() const { return m_LongPressEnabled; }
    // Switching it (either way) also stops a hold under way.
    void SetLongPressEnabled(bool value);
    float LongPressTime() const { return m_LongPressTime; }
    void SetLongPressTime(float seconds) { m_LongPressTime = seconds; }
    bool IsLongPressPending() const { return _longPressTimer.running; }

    Engine::Event<>& onClick() { return m_OnClick; }
    Engine::Event<>& onLongPress() { return m_OnLongPress; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct HoldTimer {
        bool running = false;
        float elapsed = 0.0f;
    };

    void Press();
    void StopTimer() { _longPressTimer = {}; }

    bool m_LongPressEnabled = true;
    float m_LongPressTime = 0.2f;
    Engine::Event<> m_OnClick;
    Engine::Event<> m_OnLongPress;
    HoldTimer _longPressTimer;
    bool _skipClick = false;
    float _submitFlash = -1.0f;  // unscaled seconds left of the submit flash; < 0 none
};

}  // namespace Tovera::UI
