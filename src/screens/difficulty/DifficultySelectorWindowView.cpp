#include "screens/difficulty/DifficultySelectorWindowView.h"

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/difficulty/DifficultySelectorWindowAnimation.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/navigation/UiRoot.h"
#include "ui/framework/safearea/SafeAreaListener.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;
using Game::Levels::GameDifficulty;

constexpr float OutlineWidth = 2.0f;
// A difficulty button with its grid sizes gives this share of its width to the name.
constexpr float NameShare = 0.6f;

}  // namespace

void DifficultySelectorWindowView::Awake() {
    Build();
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_titleText, "difficulty_popup.title");
    localization.BindText(m_restartButtonText, "difficulty_popup.button_restart");
    localization.BindText(m_easyModeButtonText, "difficulty.easy");
    localization.BindText(m_mediumModeButtonText, "difficulty.medium");
    localization.BindText(m_hardModeButtonText, "difficulty.hard");
    localization.BindText(m_expertModeButtonText, "difficulty.expert");
    MeasurePanel();
}

void DifficultySelectorWindowView::Build() {
    auto& object = GetGameObject();

    auto* backdropObject = GameObject::Create("Backdrop", &object);
    RectTransform::Of(*backdropObject).Set(AnchorPreset::StretchAll);
    auto* backdrop = backdropObject->AddComponent<Engine::UI::Image>();
    m_closeButtons.push_back(backdropObject->AddComponent<Engine::UI::Button>());
    // A tap beside the sheet closes it; Tab stops at the sheet's own buttons only.
    m_closeButtons.back()->SetNavigable(false);

    auto* panelObject = GameObject::Create("Panel", &object);
    m_panel = &RectTransform::Of(*panelObject);
    m_panel->Set(AnchorPreset::BottomStretch, {0, 400});
    m_panel->SetPivot({0.5f, 0.0f});
    // A sheet across a phone, a centred one in a wide window.
    Views::ScreenScaling::KeepInColumn(*panelObject);
    panelObject->AddComponent<Engine::UI::Image>()->SetRadius(16);
    panelObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Surface));
    // The panel takes the taps that miss its buttons, so they do not reach the backdrop;
    // it is a surface, not a control Tab stops at.
    panelObject->AddComponent<Engine::UI::Button>()->SetNavigable(false);

    auto* contentObject = GameObject::Create("Content", panelObject);
    _content = &RectTransform::Of(*contentObject);
    _content->Set(AnchorPreset::TopStretch, {0, 0});
    _content->SetPivot({0.5f, 1.0f});
    auto* column = contentObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetPadding({24, 24, 20, 24});
    column->SetSpacing(12);
    column->SetControlChildSize(true, true);
    column->SetChildForceExpand(true, false);
    contentObject->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::Unconstrained,
                                                                         Engine::UI::ContentSizeFitter::FitMode::PreferredSize);

    auto* header = GameObject::Create("Header", contentObject);
    RectTransform::Of(*header);
    header->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(40);
    m_titleText = Views::AddThemedLabel(*header, "Title", {.size = 20, .bold = true, .colorKey = Keys::TextPrimary});
    // Kept clear of the close button at the right, and as far from the left to stay centred.
    RectTransform::Of(m_titleText->GetGameObject()).SetOffsetMin({48, 0});
    RectTransform::Of(m_titleText->GetGameObject()).SetOffsetMax({-48, 0});

    auto* closeObject = GameObject::Create("Close", header);
    RectTransform::Of(*closeObject).Set(AnchorPreset::MiddleRight, {40, 40});
    auto* closeImage = closeObject->AddComponent<Engine::UI::Image>();
    closeImage->SetRadius(20);
    closeImage->SetOutlineWidth(OutlineWidth);
    closeObject->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::ButtonSecondary));
    m_closeButtons.push_back(closeObject->AddComponent<Engine::UI::Button>());
    // A drawn cross, not a letter: it needs no translation.
    for (float angle : {45.0f, -45.0f}) {
        auto* bar = GameObject::Create("Cross", closeObject);
        auto& rect = RectTransform::Of(*bar);
        rect.Set(AnchorPreset::Center, {18, 2.5f});
        rect.SetLocalRotation(angle);
        auto* image = bar->AddComponent<Engine::UI::Image>();
        image->SetRaycastTarget(false);
        bar->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::ButtonSecondaryText));
    }

    // Rounded buttons of the sheet's column with their labels over them; restart is drawn
    // as a frame (the secondary look), the difficulties filled.
    const auto restart = Views::AddThemedButton(*contentObject, "Restart",
                                                {.height = ButtonHeight,
                                                 .outline = OutlineWidth,
                                                 .fillKey = Keys::ButtonSecondary,
                                                 .textKey = Keys::ButtonSecondaryText});
    m_restartButton = restart.button;
    m_restartButtonText = restart.label;
    const std::pair<GameDifficulty, Engine::UI::Label**> difficulties[] = {{GameDifficulty::Easy, &m_easyModeButtonText},
                                                                           {GameDifficulty::Medium, &m_mediumModeButtonText},
                                                                           {GameDifficulty::Hard, &m_hardModeButtonText},
                                                                           {GameDifficulty::Expert, &m_expertModeButtonText}};
    for (const auto& [difficulty, label] : difficulties) {
        const auto made = Views::AddThemedButton(*contentObject, std::string(Game::Levels::ToString(difficulty)).c_str(),
                                                 {.height = ButtonHeight, .fillKey = Keys::Accent, .textKey = Keys::AccentText});
        m_tabs[difficulty] = made.button;
        *label = made.label;
    }

    m_animation = object.AddComponent<DifficultySelectorWindowAnimation>();
    m_animation->m_canvas = object.GetComponent<Engine::UI::Canvas>();
    m_animation->m_backingBackground = backdrop;
    m_animation->m_frame = m_panel;
    backdrop->SetColor(m_animation->m_backingBackgroundColor);
}

void DifficultySelectorWindowView::SetGridSizes(GameDifficulty difficulty, const std::string& text) {
    auto it = m_tabs.find(difficulty);
    if (it == m_tabs.end() || !it->second) return;
    auto& button = it->second->GetGameObject();
    GameObject* sizes = button.Find("Sizes");
    if (!sizes) {
        if (text.empty()) return;
        sizes = GameObject::Create("Sizes", &button);
        auto& rect = RectTransform::Of(*sizes);
        rect.Set(AnchorPreset::StretchAll);
        // The right part of the button, beside the name's (a larger text shrinks within it).
        rect.SetAnchorMin({NameShare, 0});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({-16, 0});
        Views::AddThemedLabel(*sizes, "Text", {.size = 14, .bold = false, .colorKey = Keys::AccentText})
            ->SetAlignment(Engine::UI::Alignment::MiddleRight);
    }
    sizes->SetActive(!text.empty());
    // With its grid sizes at the right the name moves to the left, so that a long one
    // ("Especialista") and the sizes never meet in the middle.
    if (auto* name = button.Find("Label")) {
        auto* label = name->GetComponent<Engine::UI::Label>();
        label->SetAlignment(text.empty() ? Engine::UI::Alignment::MiddleCenter : Engine::UI::Alignment::MiddleLeft);
        auto& rect = RectTransform::Of(*name);
        rect.SetOffsetMin({text.empty() ? 0.0f : 16.0f, rect.OffsetMin().y});
        rect.SetAnchorMax({text.empty() ? 1.0f : NameShare, rect.AnchorMax().y});
    }
    if (auto* label = sizes->Find("Text")) label->GetComponent<Engine::UI::Label>()->SetText(text);
}

void DifficultySelectorWindowView::MeasurePanel() {
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    _panelDeltaSizeOrigin = {m_panel->SizeDelta().x, _content->Size().y};
    ApplySafeArea();
}

void DifficultySelectorWindowView::SetRestartButtonVisible(bool canRestart) {
    auto& object = m_restartButton->GetGameObject();
    if (object.ActiveSelf() != canRestart) object.SetActive(canRestart);
    MeasurePanel();
}

void DifficultySelectorWindowView::ApplySafeArea() {
    float inset = 0.0f;
    if (auto* root = GetUiRoot()) inset = root->GetSafeArea().y;
    m_panel->SetSizeDelta(_panelDeltaSizeOrigin + Engine::Vector2{0, inset});
}

void DifficultySelectorWindowView::OnInitialized() {
    StartFollowingSafeArea();
    ApplySafeArea();
}

void DifficultySelectorWindowView::StartFollowingSafeArea() {
    if (_safeArea.Active()) return;
    _safeArea = Tovera::UI::SafeAreaListener::instance().Changed.Subscribe([this](Engine::Rect) { ApplySafeArea(); });
}

// The listener may already be gone at shutdown; then there is nothing to remove.
void DifficultySelectorWindowView::StopFollowingSafeArea() { _safeArea.Reset(); }

void DifficultySelectorWindowView::OnSubscribe() {
    OnUnSubscribe();
    for (auto* button : m_closeButtons) _clicks.push_back(button->OnClick.Subscribe([this] { closeButtonClick.Raise(); }));
    for (auto& [difficulty, button] : m_tabs)
        _clicks.push_back(button->OnClick.Subscribe([this, d = difficulty] { difficultyButtonClick.Raise(d); }));
    _clicks.push_back(m_restartButton->OnClick.Subscribe([this] { restartButtonClick.Raise(); }));
}

void DifficultySelectorWindowView::OnUnSubscribe() { _clicks.clear(); }

void DifficultySelectorWindowView::OnDestroy() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        for (auto* label : {m_titleText, m_restartButtonText, m_easyModeButtonText, m_mediumModeButtonText, m_hardModeButtonText,
                            m_expertModeButtonText})
            localization->UnbindText(label);
    }
    StopFollowingSafeArea();
}

}  // namespace UI::Windows
