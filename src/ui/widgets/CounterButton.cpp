/*
 * Keeps a button's badge in step with its stored properties: a setter stores a changed value and
 * calls RefreshState, which works the display out again from the fields. The parts are weak
 * references, so one that is null or gone is skipped.
 */
#include "ui/widgets/CounterButton.h"

#include <string>

#include "engine/ui/Label.h"

namespace Tovera::UI {

void CounterButton::SetParts(Engine::GameObject* counterBadge, Engine::UI::Label* counterText, Engine::GameObject* iconImage) {
    _counterBadge = counterBadge;
    _counterText = counterText;
    _iconImage = iconImage;
    RefreshState();
}

void CounterButton::SetCounterEnabled(bool value) {
    if (value == _counterEnabled) return;
    _counterEnabled = value;
    RefreshState();
}

void CounterButton::SetCounterValue(int value) {
    if (value == _counterValue) return;
    _counterValue = value;
    RefreshState();
}

void CounterButton::SetShowIconWhenZero(bool value) {
    if (value == _showIconWhenZero) return;
    _showIconWhenZero = value;
    RefreshState();
}

void CounterButton::Awake() {
    Button::Awake();
    RefreshState();
}

void CounterButton::RefreshState() {
    if (auto* badge = _counterBadge.Get(); badge && badge->ActiveSelf() != _counterEnabled) badge->SetActive(_counterEnabled);
    // A hidden badge leaves its icon and text as they were; enabling the counter comes back here
    // and updates them.
    if (!_counterEnabled) return;
    // With the flag on, 0 or -2 shows the icon; with it off, they show as the text 0 or -2.
    const bool showIcon = _counterValue <= 0 && _showIconWhenZero;
    if (auto* icon = _iconImage.Get()) icon->SetActive(showIcon);
    if (auto* text = _counterText.Get()) {
        text->GetGameObject().SetActive(!showIcon);
        if (!showIcon) text->SetText(std::to_string(_counterValue));
    }
}

}  // namespace Tovera::UI
