#include "screens/options/OptionsItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float IconWidth = 32.0f;
constexpr float ValueWidth = 40.0f;

}  // namespace

OptionsItem* OptionsItem::Create(GameObject& parent, const char* name) {
    auto* row = GameObject::Create(name, &parent);
    RectTransform::Of(*row);
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(Height);
    row->AddComponent<Engine::UI::Image>()->SetRadius(14);
    row->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Surface));
    auto* item = row->AddComponent<OptionsItem>();
    item->m_button = row->AddComponent<Engine::UI::Button>();
    item->_buttonClick = item->m_button->OnClick.Subscribe([item] { item->click.Raise(); });

    item->m_optionIconContainer = GameObject::Create("Icon", row);
    RectTransform::Of(*item->m_optionIconContainer).Set(AnchorPreset::MiddleLeft, {IconWidth, Height}, {16, 0});
    item->m_optionIcon = Views::AddThemedLabel(*item->m_optionIconContainer, "Glyph",
                                               {.size = 20, .bold = false, .colorKey = Keys::TextSecondary});
    item->m_optionIconContainer->SetActive(false);

    auto* nameObject = GameObject::Create("Name", row);
    auto& nameRect = RectTransform::Of(*nameObject);
    nameRect.Set(AnchorPreset::StretchAll);
    nameRect.SetOffsetMin({16, 0});
    nameRect.SetOffsetMax({-(ValueWidth + 24), 0});
    item->m_optionName = Views::AddThemedLabel(*nameObject, "Label", {.size = 18, .bold = false, .colorKey = Keys::TextPrimary});
    item->m_optionName->SetAlignment(Engine::UI::Alignment::MiddleLeft);

    auto* valueObject = GameObject::Create("Value", row);
    RectTransform::Of(*valueObject).Set(AnchorPreset::MiddleRight, {ValueWidth, Height}, {-16, 0});
    item->m_optionValue =
        Views::AddThemedLabel(*valueObject, "Label", {.size = 16, .bold = false, .colorKey = Keys::TextSecondary});
    item->m_optionValue->SetAlignment(Engine::UI::Alignment::MiddleRight);
    return item;
}

void OptionsItem::SetValueWidth(float width) {
    auto& valueRect = RectTransform::Of(*m_optionValue->GetGameObject().Parent());
    valueRect.SetSizeDelta({width, valueRect.SizeDelta().y});
    auto& nameRect = RectTransform::Of(*m_optionName->GetGameObject().Parent());
    nameRect.SetOffsetMax({-(width + 24), 0});
}

void OptionsItem::SetIcon(std::string_view glyph) {
    m_optionIcon->SetText(glyph);
    const bool shown = !glyph.empty();
    if (m_optionIconContainer->ActiveSelf() != shown) m_optionIconContainer->SetActive(shown);
    auto& nameRect = RectTransform::Of(*m_optionName->GetGameObject().Parent());
    nameRect.SetOffsetMin({shown ? 16 + IconWidth + 8 : 16, 0});
}

}  // namespace UI::Windows
