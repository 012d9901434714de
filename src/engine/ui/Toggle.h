#pragma once

// A selectable that flips between on and off when tapped (primary button) or submitted,
// showing its Checkmark graphic's object only while on, and raising ValueChanged with
// the new state. SetIsOnWithoutNotify changes it silently (restoring a saved setting).
//
//     auto* sound = object->AddComponent<Engine::UI::Toggle>();
//     sound->SetCheckmark(tick);
//     Engine::Subscription onSound = sound->ValueChanged.Subscribe([](bool on) { ... });

#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises ValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    GameObject* Checkmark() const { return _checkmark.Get(); }
    void SetCheckmark(GameObject* checkmark);

    Event<bool> ValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

private:
    void Show();

    bool _isOn = false;
    WeakRef<GameObject> _checkmark;
};

}  // namespace Engine::UI
