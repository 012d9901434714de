#pragma once

// A selectable that raises OnClick when tapped with the primary button, or when
// submitted (Enter or Space while focused); a submit also flashes the pressed look and
// fades back over the colour fade time.
//
//     auto* play = object->AddComponent<Engine::UI::Button>();
//     Engine::Subscription onPlay = play->OnClick.Subscribe([] { StartGame(); });  // while it is kept

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Press();

    float _submitFlash = -1.0f;  // unscaled seconds left of the submit flash; < 0 none
};

}  // namespace Engine::UI
