#include "screens/options/TextSizePopupWindowView.h"

#include <string>

#include "data/settings/TextSize.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/PopupLayout.h"

namespace UI::Windows {

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
namespace Keys = ::ColorThemes::ColorKeys;

// Tall enough for one line of the largest text.
constexpr float RowHeight = 48.0f;
// The tick beside the size in use, so that it is not told by colour alone.
constexpr const char* Tick = "\xE2\x9C\x93 ";  // check mark

}  // namespace

void TextSizePopupWindowView::Awake() {
    m_buttons = PopupButtons::Cancel;
    BuildDefaultLayout();
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_titleText, "options.page.settings.option.text_size");
    m_subtitleText->GetGameObject().SetActive(false);
    localization.BindText(m_cancelButtonText, "common.generic_popup.button_cancel");

    // The list sits between the title and the Cancel button.
    GameObject* buttonsRow = m_cancelButton->GetGameObject().Parent();
    GameObject* card = buttonsRow->Parent();
    auto* list = GameObject::Create("Sizes", card);
    RectTransform::Of(*list);
    list->SetSiblingIndex(buttonsRow->GetSiblingIndex());
    auto* column = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetControlChildSize(true, true);
    column->SetChildForceExpand(true, false);
    constexpr auto& steps = Data::TextSize::Steps;
    list->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(static_cast<float>(steps.size()) * (RowHeight + 8.0f) -
                                                                        8.0f);
    for (const int percent : steps) {
        auto* rowObject = GameObject::Create("Size" + std::to_string(percent), list);
        RectTransform::Of(*rowObject);
        rowObject->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight);
        auto* background = rowObject->AddComponent<Engine::UI::Image>();
        background->SetRadius(12);
        background->SetOutlineWidth(Tovera::UI::PopupLayout::OutlineWidth);
        rowObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::PopupCancelButton));
        auto* button = rowObject->AddComponent<Engine::UI::Button>();
        auto* textObject = GameObject::Create("Label", rowObject);
        auto& textRect = RectTransform::Of(*textObject);
        textRect.Set(Engine::UI::AnchorPreset::StretchAll);
        textRect.SetOffsetMin({12, 0});
        textRect.SetOffsetMax({-12, 0});
        auto* label = textObject->AddComponent<Engine::UI::Label>();
        label->SetFontSize(17);
        label->SetBold(true);
        label->SetWrap(false);
        label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
        label->SetRaycastTarget(false);
        textObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::PopupCancelButtonText));
        _rows.push_back({percent, button, label});
    }
}

void TextSizePopupWindowView::Initialize(int currentPercent) {
    const int current = Data::TextSize::Nearest(currentPercent);
    const auto* localization = Localization::LocalizationProvider::Find(GetGameObject());
    for (const Row& row : _rows) {
        const bool isCurrent = row.percent == current;
        auto& object = row.button->GetGameObject();
        object.GetComponent<Engine::UI::Image>()->SetOutlineWidth(isCurrent ? 0.0f : Tovera::UI::PopupLayout::OutlineWidth);
        object.GetComponent<ColorThemes::ThemedGraphic>()->SetKey(
            std::string(isCurrent ? Keys::PopupOkButton : Keys::PopupCancelButton));
        row.label->GetGameObject().GetComponent<ColorThemes::ThemedGraphic>()->SetKey(
            std::string(isCurrent ? Keys::PopupOkButtonText : Keys::PopupCancelButtonText));
        // The chooser opens afresh each time, so its names are read now, in the language in use.
        const std::string name = localization ? localization->GetText(Data::TextSize::NameKey(row.percent)) : "";
        row.label->SetText(isCurrent ? Tick + name : name);
    }
}

void TextSizePopupWindowView::OnSubscribe() {
    PopupWindowViewBase::OnSubscribe();
    _clicks.clear();
    for (const Row& row : _rows)
        _clicks.push_back(row.button->OnClick.Subscribe([this, percent = row.percent] { sizeClick.Raise(percent); }));
}

void TextSizePopupWindowView::OnUnSubscribe() {
    _clicks.clear();
    PopupWindowViewBase::OnUnSubscribe();
}

void TextSizePopupWindowView::Dispose() {
    UnbindTexts();
    PopupWindowViewBase::Dispose();
}

}  // namespace UI::Windows
