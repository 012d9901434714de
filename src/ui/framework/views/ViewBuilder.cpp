#include "ui/framework/views/ViewBuilder.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/safearea/SafeArea.h"
#include "ui/framework/views/ViewNames.h"

namespace Tovera::UI::Views {

using namespace ::Tovera::UI::Views::Names;

Engine::UI::Label* AddThemedLabel(GameObject& parent, const char* name, const LabelStyle& style) {
    auto* object = GameObject::Create(name, &parent);
    RectTransform::Of(*object).Set(AnchorPreset::StretchAll);
    auto* label = object->AddComponent<Engine::UI::Label>();
    label->SetFontSize(style.size);
    label->SetBold(style.bold);
    label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    label->SetRaycastTarget(false);
    if (!style.text.empty()) label->SetText(style.text);
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(style.colorKey), style.keepAlpha);
    return label;
}

Engine::UI::Image* AddThemedImage(GameObject& parent, const char* name, std::string_view colorKey, float radius) {
    auto* object = GameObject::Create(name, &parent);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetRadius(radius);
    image->SetRaycastTarget(false);
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(colorKey));
    return image;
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
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(style.fillKey), style.keepAlpha);
    result.button = object->AddComponent<Engine::UI::Button>();
    result.label =
        AddThemedLabel(*object, "Label", {.size = 20, .bold = true, .colorKey = style.textKey, .keepAlpha = style.keepAlpha});
    return result;
}

GameObject& AddSafeAreaFrame(GameObject& window) {
    auto* frameObject = GameObject::Create("Frame", &window);
    RectTransform::Of(*frameObject).Set(AnchorPreset::StretchAll);
    frameObject->AddComponent<Engine::UI::Image>();
    frameObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Background));
    // The background fills the screen; the bars and pages keep to its safe area.
    auto* content = GameObject::Create("SafeArea", frameObject);
    RectTransform::Of(*content).Set(AnchorPreset::StretchAll);
    content->AddComponent<Tovera::UI::SafeArea>();
    return *content;
}

TitleBar AddTitleBar(GameObject& parent, float height, float titleInset) {
    TitleBar result;
    result.bar = GameObject::Create("TitleBar", &parent);
    auto& barRect = RectTransform::Of(*result.bar);
    barRect.Set(AnchorPreset::TopStretch, {0, height});
    barRect.SetPivot({0.5f, 1.0f});

    auto back = AddThemedButton(*result.bar, "Back",
                                {.height = 44,
                                 .width = 44,
                                 .radius = 22,
                                 .outline = 2,
                                 .fillKey = Keys::ButtonSecondary,
                                 .textKey = Keys::ButtonSecondaryText});
    RectTransform::Of(back.button->GetGameObject()).Set(AnchorPreset::MiddleLeft, {44, 44}, {16, 0});
    back.label->SetText("\u2190");
    // An icon, drawn to its round button as the game screen's shapes are: not text.
    back.label->SetFollowsTextScale(false);
    result.back = back.button;

    auto* titleObject = GameObject::Create("Title", result.bar);
    auto& titleRect = RectTransform::Of(*titleObject);
    titleRect.Set(AnchorPreset::StretchAll);
    titleRect.SetOffsetMin({titleInset, 0});
    titleRect.SetOffsetMax({-titleInset, 0});
    result.title = AddThemedLabel(*titleObject, "Text", {.size = 22, .bold = true, .colorKey = Keys::TextPrimary});
    return result;
}

void AddSpinnerDots(GameObject& icon, std::string_view colorKey) {
    for (int i = 0; i < 8; ++i) {
        // Radius 5 on the 10 x 10 rectangle set below makes each dot round.
        auto& dot = AddThemedImage(icon, "Dot", colorKey, 5)->GetGameObject();
        auto& rect = RectTransform::Of(dot);
        rect.Set(AnchorPreset::Center, {10, 10});
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        // Dot 0 lies at the right, (24, 0), and the others follow counter-clockwise, with dot 2 at
        // the top, (0, 24). Code that animates the dots by child order can rely on this sequence.
        rect.SetAnchoredPosition({24.0f * std::cos(angle), 24.0f * std::sin(angle)});
    }
}

}  // namespace Tovera::UI::Views
