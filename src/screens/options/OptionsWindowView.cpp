#include "screens/options/OptionsWindowView.h"

#include <tuple>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/options/OptionsAboutPageView.h"
#include "screens/options/OptionsMainPageView.h"
#include "screens/options/OptionsSettingsPageView.h"
#include "themes/ColorKeys.h"
#include "ui/framework/navigation/UiRoot.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/TextSizeFitter.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"
#include "ui/framework/windows/DefaultWindowAnimation.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

}  // namespace

void OptionsWindowView::Awake() {
    _destroyAfterClose = true;
    auto& object = GetGameObject();
    auto* content = &Views::AddSafeAreaFrame(object);
    auto& frame = RectTransform::Of(*content->Parent());
    const auto titleBar = Views::AddTitleBar(*content, TitleBarHeight, 112);
    auto* bar = titleBar.bar;
    m_backButton = titleBar.back;
    m_titleText = titleBar.title;

    auto* doneObject = GameObject::Create("Done", bar);
    RectTransform::Of(*doneObject).Set(AnchorPreset::MiddleRight, {96, 44}, {-16, 0});
    m_doneButton = doneObject->AddComponent<Engine::UI::Button>();
    doneObject->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    m_doneButtonText = Views::AddThemedLabel(*doneObject, "Text", {.size = 18, .bold = true, .colorKey = Keys::Link});
    m_doneButtonText->SetAlignment(Engine::UI::Alignment::MiddleRight);
    // Long page names and a long Done ("Configurações", "Concluído") shrink to stay whole
    // in a narrow window instead of breaking inside the word.
    for (auto [label, full, minimum] : {std::tuple{m_titleText, 22.0f, 11.0f}, std::tuple{m_doneButtonText, 18.0f, 11.0f}}) {
        label->SetWrap(true);
        label->GetGameObject().AddComponent<Tovera::UI::TextSizeFitter>()->Set(full, minimum);
    }

    auto* pages = GameObject::Create("Pages", content);
    auto& pagesRect = RectTransform::Of(*pages);
    pagesRect.Set(AnchorPreset::StretchAll);
    pagesRect.SetOffsetMax({0, -TitleBarHeight});
    // Rows of comfortable width in a wide window.
    Views::ScreenScaling::KeepInColumn(*pages);
    m_subUiRoot = pages->AddComponent<Tovera::UI::UiRoot>();
    m_subUiSettings.Add<OptionsMainPageView>("MainPage");
    m_subUiSettings.Add<OptionsSettingsPageView>("SettingsPage");
    m_subUiSettings.Add<OptionsAboutPageView>("AboutPage");

    auto* animation = object.AddComponent<Tovera::UI::WindowBase::DefaultWindowAnimation>();
    animation->m_canvas = object.GetComponent<Engine::UI::Canvas>();
    animation->m_frame = &frame;

    Localization::LocalizationProvider::Required(GetGameObject()).BindText(m_doneButtonText, "options.button_done");
}

void OptionsWindowView::OnDestroy() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(m_doneButtonText);
        localization->UnbindText(m_titleText);
    }
}

void OptionsWindowView::OnSubscribe() {
    _backClick = m_backButton->OnClick.Subscribe([this] { backButtonClick.Raise(); });
    _doneClick = m_doneButton->OnClick.Subscribe([this] { doneButtonClick.Raise(); });
}

void OptionsWindowView::OnUnSubscribe() {
    _backClick.Reset();
    _doneClick.Reset();
}

}  // namespace UI::Windows
