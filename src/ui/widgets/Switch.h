#pragma once

// An on/off switch: a track graphic whose colour shows the state and a knob that slides
// to the right end when on and the left end when off. A tap flips it (animated over
// 0.2 s) and raises StateChanged; Set() changes it from code, optionally silently. A
// non-interactable switch ignores taps and dims its opacity group to InactiveAlpha.
// It is a keyboard stop like a button: Tab reaches it, Enter or Space flips it.
//
//     auto* sw = object->AddComponent<Tovera::UI::Switch>();
//     sw->SetParts(trackImage, knobObject, group);
//     Engine::Subscription onSwitch = sw->StateChanged.Subscribe([](bool on) { ... });
//     sw->Set(true, /*animate*/ false, /*silent*/ true);
//
// While enabled, the switch owns the knob's horizontal anchored position and pivot.

#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Tovera::UI {

class Switch : public Engine::UI::Selectable, public Engine::IPointerClickHandler, public Engine::ISubmitHandler {
public:
    static constexpr float AnimationDuration = 0.2f;

    // The track graphic, the knob's object (a rect transform is attached if missing) and
    // the optional opacity group of the whole switch; then the current state is shown.
    void SetParts(Engine::UI::Graphic* background, Engine::GameObject* knob, Engine::UI::CanvasGroup* canvasGroup = nullptr);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true, false); }
    const Engine::Color& ColorOn() const { return _colorOn; }
    void SetColorOn(const Engine::Color& color);
    const Engine::Color& ColorOff() const { return _colorOff; }
    void SetColorOff(const Engine::Color& color);
    float InactiveAlpha() const { return _inactiveAlpha; }
    void SetInactiveAlpha(float alpha);

    // Stops a running animation, stores the state, shows it (slid and faded when
    // animate) and raises StateChanged unless silent.
    void Set(bool isOn, bool animate, bool silent);
    // Repaints silently; animated only when a state animation is running.
    void SetColors(const Engine::Color& on, const Engine::Color& off);
    bool IsAnimating() const { return _tween && _tween->IsPlaying(); }
    // Where the knob's anchored x rests for a state, from the current sizes.
    float KnobPosition(bool isOn) const;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit() override;

    Engine::Event<bool> StateChanged;

protected:
    // A tap or Enter: flips the state when interactable.
    virtual void Flip();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshState();

private:
    void ApplyAlpha();
    Engine::UI::RectTransform* Knob() const;

    bool _interactable = true;
    bool _isOn = true;
    Engine::WeakRef<Engine::UI::CanvasGroup> _canvasGroup;
    float _inactiveAlpha = 0.5f;
    Engine::WeakRef<Engine::UI::Graphic> _bgGraphic;
    Engine::WeakRef<Engine::GameObject> _knobTransform;
    // Painted by the theme (ThemedSwitch) or by the caller.
    Engine::Color _colorOn = Engine::Color::White();
    Engine::Color _colorOff = Engine::Color::White();
    Engine::TweenPtr _tween;
};

}  // namespace Tovera::UI
