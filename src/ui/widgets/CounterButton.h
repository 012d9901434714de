#pragma once

// A button with a number badge (the hint button of the game screen): the badge shows
// CounterValue as decimal text, or an icon instead when the value is 0 or less and
// ShowIconWhenZero is on; with the counter disabled the badge is hidden. Each change of
// a property to a different value refreshes the display.
//
//     auto* hint = object->AddComponent<Tovera::UI::CounterButton>();
//     hint->SetParts(badgeObject, badgeLabel, iconObject);
//     hint->SetCounterValue(3);
//     Engine::Subscription onHint = hint->OnClick.Subscribe([] { ... });

#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"

namespace Engine::UI {
class Label;
}

namespace Tovera::UI {

class CounterButton : public Engine::UI::Button {
public:
    // The badge's object, its number label and the object shown instead of the number;
    // any may be null. Refreshes at once.
    void SetParts(Engine::GameObject* counterBadge, Engine::UI::Label* counterText, Engine::GameObject* iconImage);

    bool CounterEnabled() const { return _counterEnabled; }
    void SetCounterEnabled(bool value);
    int CounterValue() const { return _counterValue; }
    void SetCounterValue(int value);
    bool ShowIconWhenZero() const { return _showIconWhenZero; }
    void SetShowIconWhenZero(bool value);

protected:
    void Awake() override;

private:
    void RefreshState();

    Engine::WeakRef<Engine::GameObject> _counterBadge;
    Engine::WeakRef<Engine::UI::Label> _counterText;
    Engine::WeakRef<Engine::GameObject> _iconImage;
    bool _counterEnabled = true;
    int _counterValue = 0;
    bool _showIconWhenZero = true;
};

}  // namespace Tovera::UI
