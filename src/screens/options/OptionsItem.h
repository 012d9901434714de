#pragma once

// One tappable row of an options page: an optional icon, the option's name on the left
// and its value (may be empty) on the right, on a rounded surface. A tap raises click.
//
//     auto* item = OptionsItem::Create(*page, "Settings");
//     localization.BindText(item->optionName(), "options.page.settings.title");
//     Engine::Subscription onItem = item->click.Subscribe([] { ... });

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

namespace UI::Windows {

class OptionsItem final : public Engine::Component {
public:
    static constexpr float Height = 56.0f;

    static OptionsItem* Create(Engine::GameObject& parent, const char* name);

    // Room for the value on the right (a short mark by default); the name takes the rest.
    void SetValueWidth(float width);
    // An icon glyph before the name; empty hides the icon's place.
    void SetIcon(std::string_view glyph);
    Engine::UI::Label* optionName() const { return m_optionName; }
    Engine::UI::Label* optionValue() const { return m_optionValue; }

    Engine::Event<> click;

    Engine::UI::Button* m_button = nullptr;
    Engine::GameObject* m_optionIconContainer = nullptr;
    Engine::UI::Label* m_optionIcon = nullptr;
    Engine::UI::Label* m_optionName = nullptr;
    Engine::UI::Label* m_optionValue = nullptr;

private:
    Engine::Subscription _buttonClick;
};

}  // namespace UI::Windows
