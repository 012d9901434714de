#include "ui/framework/views/ViewBuilder.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "themes/ThemedGraphic.h"

namespace UI::Framework::Views {

using Engine::GameObject;
using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

Engine::UI::Label* AddThemedLabel(GameObject& parent, const char* name, const LabelStyle& style) {
    auto* object = GameObject::Create(name, &parent);
    RectTransform::Of(*object).Set(AnchorPreset::StretchAll);
    auto* label = object->AddComponent<Engine::UI::Label>();
    label->SetFontSize(style.size);
    label->SetBold(style.bold);
    label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    label->SetRaycastTarget(false);
    if (!style.text.empty()) label->SetText(style.text);
    object->AddComponent<Tovera::ColorThemes::ThemedGraphic>(std::string(style.colorKey), style.keepAlpha);
    return label;
}

ThemedButton AddThemedButton(GameObject& parent, const char* name, const ButtonStyle& style) {
    auto* object = GameObject::Create(name, &parent);
    RectTransform::Of(*object);
    auto* layout = object->AddComponent<Engine::UI::LayoutElement>();
    layout->SetPreferredHeight(style.height);
    if (style.width > 0) layout->SetPreferredWidth(style.width);
    ThemedButton result;
    result.image = object->AddComponent<Engine::UI::Image>();
    result.image->SetRadius(style.radius);
    result.image->SetOutlineWidth(style.outline);
    object->AddComponent<Tovera::ColorThemes::ThemedGraphic>(std::string(style.fillKey), style.keepAlpha);
    result.button = object->AddComponent<Engine::UI::Button>();
    result.label = AddThemedLabel(*object, "Label", {.size = 20, .bold = true, .colorKey = style.textKey, .keepAlpha = style.keepAlpha});
    return result;
}

void AddSpinnerDots(GameObject& icon, std::string_view colorKey) {
    for (int i = 0; i < 8; ++i) {
        auto* dot = GameObject::Create("Dot", &icon);
        auto& rect = RectTransform::Of(*dot);
        rect.Set(AnchorPreset::Center, {10, 10});
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        rect.SetAnchoredPosition({24.0f * std::cos(angle), 24.0f * std::sin(angle)});
        auto* image = dot->AddComponent<Engine::UI::Image>();
        image->SetRadius(5);
        image->SetRaycastTarget(false);
        dot->AddComponent<Tovera::ColorThemes::ThemedGraphic>(std::string(colorKey));
    }
}

}  // namespace UI::Framework::Views
