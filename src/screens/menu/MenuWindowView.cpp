#include "screens/menu/MenuWindowView.h"

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/IconShapes.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float ButtonHeight = 56.0f;
constexpr float RoundButtonSize = 56.0f;
constexpr float OutlineWidth = 2.0f;

}  // namespace

void MenuWindowView::Awake() {
    Build();
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_playButtonText, "main_menu.button_new_game");
    localization.BindText(m_continueButtonText, "main_menu.button_continue");
    const std::pair<Engine::UI::Button*, Engine::Event<>*> links[] = {{m_optionsButton, &optionsButtonClick},
                                                                      {m_tutorialButton, &tutorialButtonClick},
                                                                      {m_statisticsButton, &statisticsButtonClick},
                                                                      {m_playButton, &onPlay},
                                                                      {m_continueButton, &onContinue}};
    for (const auto& link : links) {
        Engine::Event<>* event = link.second;  // named: clang 14 cannot capture a structured binding
        _clicks.push_back(link.first->OnClick.Subscribe([event] { event->Raise(); }));
    }
}

void MenuWindowView::Build() {
    auto& object = GetGameObject();
    m_canvas = object.GetComponent<Engine::UI::Canvas>();
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Background));

    auto* titleObject = GameObject::Create("Title", &object);
    auto& titleRect = RectTransform::Of(*titleObject);
    titleRect.Set(AnchorPreset::StretchAll);
    titleRect.SetAnchorMin({0.0f, TitleAnchorMin});
    titleRect.SetAnchorMax({1.0f, TitleAnchorMax});
    titleRect.SetSizeDelta({0, 0});
    auto* title =
        Views::AddThemedLabel(*titleObject, "Text", {.size = TitleFontSize, .bold = true, .colorKey = Keys::TextPrimary});
    // The game's name is the same in every language.
    title->SetText("Quenda");

    auto* column = GameObject::Create("Buttons", &object);
    auto& columnRect = RectTransform::Of(*column);
    columnRect.Set(AnchorPreset::StretchAll);
    columnRect.SetAnchorMin({0.0f, 0.12f});
    columnRect.SetAnchorMax({1.0f, 0.55f});
    columnRect.SetSizeDelta({0, 0});
    Views::ScreenScaling::KeepInColumn(*column);
    auto* group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetPadding({40, 40, 0, 0});
    group->SetSpacing(16);
    group->SetControlChildSize(true, true);
    group->SetChildForceExpand(true, false);

    const auto play =
        Views::AddThemedButton(*column, "Play", {.height = ButtonHeight, .fillKey = Keys::Accent, .textKey = Keys::AccentText});
    m_playButton = play.button;
    m_playButtonText = play.label;
    const auto resume = Views::AddThemedButton(*column, "Continue",
                                               {.height = ButtonHeight,
                                                .outline = OutlineWidth,
                                                .fillKey = Keys::ButtonSecondary,
                                                .textKey = Keys::ButtonSecondaryText});
    m_continueButton = resume.button;
    m_continueButtonText = resume.label;

    auto* row = GameObject::Create("Icons", column);
    RectTransform::Of(*row);
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RoundButtonSize + 24);
    auto* rowGroup = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    rowGroup->SetSpacing(28);
    rowGroup->SetPadding({0, 0, 24, 0});
    rowGroup->SetChildAlignment(Engine::UI::Alignment::UpperCenter);
    rowGroup->SetControlChildSize(true, true);
    rowGroup->SetChildForceExpand(false, false);
    // Icons of one size and weight in the text colour: a gear, a question mark, bars.
    const Views::ButtonStyle round{.height = RoundButtonSize,
                                   .width = RoundButtonSize,
                                   .radius = RoundButtonSize / 2,
                                   .outline = OutlineWidth,
                                   .fillKey = Keys::ButtonSecondary,
                                   .textKey = Keys::ButtonSecondaryText};
    m_optionsButton = Views::AddThemedButton(*row, "Options", round).button;
    Views::IconShapes::Gear(m_optionsButton->GetGameObject(), Keys::ButtonSecondaryText);
    const auto tutorial = Views::AddThemedButton(*row, "Tutorial", round);
    m_tutorialButton = tutorial.button;
    tutorial.label->SetText("?");
    tutorial.label->SetFontSize(Views::IconShapes::Box + 4);
    // An icon like the gear and the bars beside it, which keep their size: not text.
    tutorial.label->SetFollowsTextScale(false);
    m_statisticsButton = Views::AddThemedButton(*row, "Statistics", round).button;
    Views::IconShapes::Statistics(m_statisticsButton->GetGameObject(), Keys::ButtonSecondaryText);
}

bool MenuWindowView::continueButtonAvailable() const { return m_continueButton->GetGameObject().ActiveSelf(); }

void MenuWindowView::SetContinueButtonAvailable(bool available) {
    auto& object = m_continueButton->GetGameObject();
    if (object.ActiveSelf() != available) object.SetActive(available);
}

std::map<MenuWindowView::TipButton, Engine::UI::Button*> MenuWindowView::ButtonsForTutorialTipWindow() const {
    return {{TipButton::Options, m_optionsButton},
            {TipButton::Tutorial, m_tutorialButton},
            {TipButton::Statistics, m_statisticsButton}};
}

void MenuWindowView::Show() const {
    if (m_canvas) m_canvas->SetEnabled(true);
}

void MenuWindowView::Close() const {
    if (m_canvas) m_canvas->SetEnabled(false);
}

void MenuWindowView::OnDestroy() {
    _clicks.clear();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(m_playButtonText);
        localization->UnbindText(m_continueButtonText);
    }
}

}  // namespace UI::Windows
