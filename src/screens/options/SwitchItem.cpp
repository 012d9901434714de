#include "screens/options/SwitchItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"
#include "ui/widgets/QuendaSwitch.h"
#include "ui/widgets/ThemedSwitch.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float TrackWidth = 52.0f;
constexpr float TrackHeight = 30.0f;
constexpr float KnobSize = 24.0f;

}  // namespace

SwitchItem* SwitchItem::Create(GameObject& parent, const char* name, const Data::SettingsProvider* settings) {
    auto* row = GameObject::Create(name, &parent);
    RectTransform::Of(*row);
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(Height);
    auto* item = row->AddComponent<SwitchItem>();

    auto* textObject = GameObject::Create("Text", row);
    auto& textRect = RectTransform::Of(*textObject);
    textRect.Set(AnchorPreset::StretchAll);
    textRect.SetOffsetMin({16, 0});
    textRect.SetOffsetMax({-(TrackWidth + 28), 0});
    item->Text =
        Tovera::UI::Views::AddThemedLabel(*textObject, "Label", {.size = 18, .bold = false, .colorKey = Keys::TextPrimary});
    item->Text->SetAlignment(Engine::UI::Alignment::MiddleLeft);

    auto* switchObject = GameObject::Create("Switch", row);
    RectTransform::Of(*switchObject).Set(AnchorPreset::MiddleRight, {TrackWidth, TrackHeight}, {-16, 0});
    auto* track = switchObject->AddComponent<Engine::UI::Image>();
    track->SetRadius(TrackHeight / 2);
    auto* group = switchObject->AddComponent<Engine::UI::CanvasGroup>();
    auto* knob = GameObject::Create("Knob", switchObject);
    RectTransform::Of(*knob).Set(AnchorPreset::Center, {KnobSize, KnobSize});
    auto* knobImage = knob->AddComponent<Engine::UI::Image>();
    knobImage->SetRadius(KnobSize / 2);
    knobImage->SetRaycastTarget(false);
    knob->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::SwitchKnob));
    item->Switch = switchObject->AddComponent<Tovera::UI::QuendaSwitch>();
    item->Switch->SetSettings(settings);
    item->Switch->SetParts(track, knob, group);
    switchObject->AddComponent<Tovera::UI::ThemedSwitch>(std::string(Keys::SwitchOn), std::string(Keys::SwitchOff));
    return item;
}

}  // namespace UI::Windows
