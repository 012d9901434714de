#include "screens/options/LanguagePopupWindowView.h"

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
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float RowHeight = 44.0f;
constexpr const char* NameKey = "options.page.settings.option.language_name";
// The tick beside the language in use, so that it is not told by colour alone.
constexpr const char* Tick = "\xE2\x9C\x93 ";  // check mark

}  // namespace

void LanguagePopupWindowView::Awake() {
    m_buttons = PopupButtons::Cancel;
    BuildDefaultLayout();
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_titleText, "options.page.settings.option.language");
    m_subtitleText->GetGameObject().SetActive(false);
    localization.BindText(m_cancelButtonText, "common.generic_popup.button_cancel");

    // The list sits between the title and the Cancel button.
    GameObject* buttonsRow = m_cancelButton->GetGameObject().Parent();
    GameObject* card = buttonsRow->Parent();
    auto* list = GameObject::Create("Languages", card);
    RectTransform::Of(*list);
    list->SetSiblingIndex(buttonsRow->GetSiblingIndex());
    auto* column = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetControlChildSize(true, true);
    column->SetChildForceExpand(true, false);

    const auto languages = localization.Settings().AvailableLanguages();
    list->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(
        static_cast<float>(languages.size()) * (RowHeight + 8.0f) - 8.0f);
    for (const auto& culture : languages) {
        auto* rowObject = GameObject::Create(culture, list);
        RectTransform::Of(*rowObject);
        rowObject->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight);
        auto* background = rowObject->AddComponent<Engine::UI::Image>();
        background->SetRadius(12);
        background->SetOutlineWidth(Tovera::UI::PopupLayout::OutlineWidth);
        rowObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::PopupCancelButton));
        auto* button = rowObject->AddComponent<Engine::UI::Button>();
        auto* textObject = GameObject::Create("Label", rowObject);
        RectTransform::Of(*textObject).Set(Engine::UI::AnchorPreset::StretchAll);
        auto* label = textObject->AddComponent<Engine::UI::Label>();
        label->SetFontSize(17);
        label->SetBold(true);
        label->SetWrap(false);
        label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
        label->SetRaycastTarget(false);
        textObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::PopupCancelButtonText));
        std::string name = culture;
        try {
            name = localization.GetTextIn(culture, NameKey);
        } catch (const std::exception&) {
            // A table without its own name still offers its language, by its code.
        }
        label->SetText(name);
        _rows.push_back({culture, button, label});
    }
}

void LanguagePopupWindowView::Initialize(const std::string& currentCulture) {
    for (const Row& row : _rows) {
        const bool current = row.culture == currentCulture;
        auto& object = row.button->GetGameObject();
        object.GetComponent<Engine::UI::Image>()->SetOutlineWidth(current ? 0.0f : Tovera::UI::PopupLayout::OutlineWidth);
        object.GetComponent<ColorThemes::ThemedGraphic>()->SetKey(
            std::string(current ? Keys::PopupOkButton : Keys::PopupCancelButton));
        row.label->GetGameObject().GetComponent<ColorThemes::ThemedGraphic>()->SetKey(
            std::string(current ? Keys::PopupOkButtonText : Keys::PopupCancelButtonText));
        std::string text = row.label->Text();
        if (text.rfind(Tick, 0) == 0) text.erase(0, std::string(Tick).size());
        row.label->SetText(current ? Tick + text : text);
    }
}

void LanguagePopupWindowView::OnSubscribe() {
    PopupWindowViewBase::OnSubscribe();
    _clicks.clear();
    for (const Row& row : _rows)
        _clicks.push_back(row.button->OnClick.Subscribe([this, culture = row.culture] { languageClick.Raise(culture); }));
}

void LanguagePopupWindowView::OnUnSubscribe() {
    _clicks.clear();
    PopupWindowViewBase::OnUnSubscribe();
}

void LanguagePopupWindowView::Dispose() {
    UnbindTexts();
    PopupWindowViewBase::Dispose();
}

}  // namespace UI::Windows
