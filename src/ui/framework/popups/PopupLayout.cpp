#include "ui/framework/popups/PopupLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/DefaultPopupWindowAnimation.h"
#include "ui/framework/popups/PopupTextFitter.h"
#include "ui/framework/views/ViewNames.h"

namespace Tovera::UI {

namespace {

using namespace ::Tovera::UI::Views::Names;

// Makes a centred, wrapping text without a layout element; Build adds one afterwards, because the
// fitter has to write the wrapped height into it.
Engine::UI::Label* AddText(GameObject& parent, const char* name, float size, bool bold, std::string_view colorKey) {
    auto* object = GameObject::Create(name, &parent);
    RectTransform::Of(*object);
    auto* label = object->AddComponent<Engine::UI::Label>();
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetWrap(true);
    label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(colorKey));
    return label;
}

// Build hands the label to the fitter and copies all five pointers into the layout's cancel or ok
// fields.
struct ButtonParts {
    Engine::UI::Button* button;
    Engine::UI::Image* background;
    Engine::UI::Label* label;
    ColorThemes::ThemedGraphic* backgroundThemed;
    ColorThemes::ThemedGraphic* labelThemed;
};

ButtonParts AddButton(GameObject& row, const char* name, std::string_view backgroundKey, std::string_view textKey,
                      float outline) {
    auto* object = GameObject::Create(name, &row);
    RectTransform::Of(*object);
    object->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(48);
    auto* background = object->AddComponent<Engine::UI::Image>();
    background->SetRadius(12);
    background->SetOutlineWidth(outline);
    auto* backgroundThemed = object->AddComponent<ColorThemes::ThemedGraphic>(std::string(backgroundKey));
    auto* button = object->AddComponent<Engine::UI::Button>();

    auto* textObject = GameObject::Create("Label", object);
    RectTransform::Of(*textObject).Set(AnchorPreset::StretchAll);
    auto* label = textObject->AddComponent<Engine::UI::Label>();
    label->SetFontSize(17);
    label->SetBold(true);
    label->SetWrap(false);
    label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    label->SetRaycastTarget(false);
    auto* labelThemed = textObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(textKey));
    return {button, background, label, backgroundThemed, labelThemed};
}

}  // namespace

PopupLayout PopupLayout::Build(GameObject& view) {
    PopupLayout layout;
    view.AddComponent<Engine::UI::CanvasGroup>();

    auto* backdropObject = GameObject::Create("Backdrop", &view);
    RectTransform::Of(*backdropObject).Set(AnchorPreset::StretchAll);
    layout.backdrop = backdropObject->AddComponent<Engine::UI::Image>();
    layout.backdrop->SetColor({0, 0, 0, 0.4f});

    auto* cardObject = GameObject::Create("Card", &view);
    layout.card = &RectTransform::Of(*cardObject);
    layout.card->Set(AnchorPreset::Center, {CardWidth, 200});
    auto* card = cardObject->AddComponent<Engine::UI::Image>();
    card->SetRadius(16);
    cardObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Surface));
    auto* column = cardObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetPadding({24, 24, 24, 24});
    column->SetSpacing(16);
    column->SetControlChildSize(true, true);
    column->SetChildForceExpand(true, false);
    column->SetChildAlignment(Engine::UI::Alignment::UpperCenter);
    cardObject->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::Unconstrained,
                                                                      Engine::UI::ContentSizeFitter::FitMode::PreferredSize);

    layout.title = AddText(*cardObject, "Title", 20, true, Keys::TextPrimary);
    layout.subtitle = AddText(*cardObject, "Message", 17, false, Keys::TextSecondary);
    auto* fitter = view.AddComponent<PopupTextFitter>();
    const float textWidth = CardWidth - column->GetPadding().Horizontal();
    for (Engine::UI::Label* text : {layout.title, layout.subtitle})
        fitter->AddWrapped(*text, *text->GetGameObject().AddComponent<Engine::UI::LayoutElement>(), textWidth);

    auto* rowObject = GameObject::Create("Buttons", cardObject);
    RectTransform::Of(*rowObject);
    auto* row = rowObject->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetControlChildSize(true, true);
    row->SetChildForceExpand(true, false);
    rowObject->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(48);

    const ButtonParts cancel =
        AddButton(*rowObject, "Cancel", Keys::PopupCancelButton, Keys::PopupCancelButtonText, OutlineWidth);
    const ButtonParts ok = AddButton(*rowObject, "Ok", Keys::PopupOkButton, Keys::PopupOkButtonText, 0);
    fitter->AddSingleLine(*cancel.label, cancel.label->FontSize());
    fitter->AddSingleLine(*ok.label, ok.label->FontSize());
    fitter->SetButtonRow(RectTransform::Of(*rowObject), row->Spacing());
    layout.cancelButton = cancel.button;
    layout.cancelBackground = cancel.background;
    layout.cancelLabel = cancel.label;
    layout.cancelBackgroundThemed = cancel.backgroundThemed;
    layout.cancelLabelThemed = cancel.labelThemed;
    layout.okButton = ok.button;
    layout.okBackground = ok.background;
    layout.okLabel = ok.label;
    layout.okBackgroundThemed = ok.backgroundThemed;
    layout.okLabelThemed = ok.labelThemed;

    layout.animation = view.AddComponent<DefaultPopupWindowAnimation>();
    layout.animation->m_canvas = view.GetComponent<Engine::UI::Canvas>();
    layout.animation->m_canvasGroup = view.GetComponent<Engine::UI::CanvasGroup>();
    layout.animation->m_backingBackground = layout.backdrop;
    layout.animation->m_frame = layout.card;
    return layout;
}

}  // namespace Tovera::UI
