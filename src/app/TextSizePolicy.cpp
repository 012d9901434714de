#include "app/TextSizePolicy.h"

#include "data/settings/SettingsProvider.h"
#include "data/settings/TextSize.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace App {

TextSizePolicy::TextSizePolicy(Data::SettingsProvider& settings, Engine::UI::UiSystem& ui, Engine::EventSystem* events)
    : _settings(settings), _ui(ui) {
    _ui.SetTextScale(Data::TextSize::Scale(settings.TextSize()));
    _changed = settings.TextSizeChanged.Subscribe([this](int percent) { _ui.SetTextScale(Data::TextSize::Scale(percent)); });
    if (events) _keys = events->KeyPressed.Subscribe([this](Engine::KeyEventData& key) { OnKey(key); });
}

void TextSizePolicy::OnKey(Engine::KeyEventData& key) {
    // Shift is allowed: on many keyboards plus is Shift and the equals key.
    if (!key.modifiers.ctrl || key.modifiers.alt) return;
    const int now = _settings.TextSize();
    int next = now;
    switch (key.key) {
        case Engine::Key::Plus:
            next = Data::TextSize::Larger(now);
            break;
        case Engine::Key::Minus:
            next = Data::TextSize::Smaller(now);
            break;
        case Engine::Key::Zero:
            next = Data::TextSize::Normal;
            break;
        default:
            return;
    }
    key.Use();
    if (next != now) _settings.SetTextSize(next);
}

}  // namespace App
