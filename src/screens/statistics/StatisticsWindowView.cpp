#include "screens/statistics/StatisticsWindowView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/statistics/StatisticsPageStrip.h"
#include "screens/statistics/StatisticsWindowPageView.h"
#include "screens/statistics/TabButtonGroupController.h"
#include "screens/statistics/TabButtonGroupView.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/navigation/UiRoot.h"
#include "ui/framework/safearea/SafeAreaListener.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"
#include "ui/framework/windows/DefaultWindowAnimation.h"
#include "ui/widgets/HorizontalSwipeController.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;
using Game::Levels::GameDifficulty;

constexpr float ResetAreaHeight = 88.0f;

const char* DifficultyKey(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::Easy:
            return "difficulty.easy";
        case GameDifficulty::Medium:
            return "difficulty.medium";
        case GameDifficulty::Hard:
            return "difficulty.hard";
        case GameDifficulty::Expert:
            return "difficulty.expert";
        default:
            throw Engine::ArgumentOutOfRangeException("difficulty", "No page shows this difficulty");
    }
}

}  // namespace

int StatisticsWindowView::PageIndex(GameDifficulty difficulty) {
    const int value = static_cast<int>(difficulty);
    if (value < static_cast<int>(GameDifficulty::Easy) || value > static_cast<int>(GameDifficulty::Expert))
        throw Engine::ArgumentOutOfRangeException("difficulty", "No page shows this difficulty");
    return value - 1;
}

GameDifficulty StatisticsWindowView::PageDifficulty(int index) {
    if (index < 0 || index > 3) throw Engine::ArgumentOutOfRangeException("index", "There are four pages");
    return static_cast<GameDifficulty>(index + 1);
}

void StatisticsWindowView::Awake() {
    auto& object = GetGameObject();
    auto* content = &Views::AddSafeAreaFrame(object);
    auto& frame = RectTransform::Of(*content->Parent());
    const auto titleBar = Views::AddTitleBar(*content, TitleBarHeight, 72);
    m_backButton = titleBar.back;
    m_titleText = titleBar.title;

    auto* pagesObject = GameObject::Create("Pages", content);
    m_pagesContainer = &RectTransform::Of(*pagesObject);
    m_pagesContainer->Set(AnchorPreset::StretchAll);
    m_pagesContainer->SetOffsetMin({0, TabBarHeight + ResetAreaHeight});
    m_pagesContainer->SetOffsetMax({0, -TitleBarHeight});
    // The table, the reset button and the tabs keep to a column in a wide window.
    Views::ScreenScaling::KeepInColumn(*pagesObject);
    // A clear surface, so a drag anywhere on the pages reaches the swipe detector.
    pagesObject->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    m_swipeController = pagesObject->AddComponent<Tovera::UI::HorizontalSwipeController>();
    _pageStrip = pagesObject->AddComponent<StatisticsPageStrip>();
    for (int i = 0; i < 4; ++i) {
        auto* page = GameObject::Create("Page" + std::to_string(i), pagesObject);
        auto& rect = RectTransform::Of(*page);
        rect.Set(AnchorPreset::StretchAll);
        rect.SetPivot({0.5f, 1.0f});
        _pageStrip->Add(rect);
        m_pages.push_back(page->AddComponent<StatisticsWindowPageView>());
        m_difficulties.push_back(PageDifficulty(i));
    }

    auto* resetArea = GameObject::Create("ResetArea", content);
    auto& resetRect = RectTransform::Of(*resetArea);
    resetRect.Set(AnchorPreset::BottomStretch, {0, ResetAreaHeight}, {0, TabBarHeight});
    resetRect.SetPivot({0.5f, 0.0f});
    Views::ScreenScaling::KeepInColumn(*resetArea);
    auto reset = Views::AddThemedButton(
        *resetArea, "Reset",
        {.height = 52, .radius = 14, .outline = 2, .fillKey = Keys::ButtonSecondary, .textKey = Keys::ButtonSecondaryText});
    auto& resetButtonRect = RectTransform::Of(reset.button->GetGameObject());
    resetButtonRect.Set(AnchorPreset::StretchAll);
    resetButtonRect.SetOffsetMin({40, 18});
    resetButtonRect.SetOffsetMax({-40, -18});
    m_clearButton = reset.button;
    m_clearButtonText = reset.label;

    auto* tabArea = GameObject::Create("TabBar", content);
    m_tabBackingBackground = &RectTransform::Of(*tabArea);
    m_tabBackingBackground->Set(AnchorPreset::BottomStretch, {0, TabBarHeight});
    m_tabBackingBackground->SetPivot({0.5f, 0.0f});
    tabArea->AddComponent<Engine::UI::Image>();
    tabArea->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Surface));
    auto* tabsHolder = GameObject::Create("Holder", tabArea);
    auto& holderRect = RectTransform::Of(*tabsHolder);
    holderRect.Set(AnchorPreset::TopStretch, {0, TabBarHeight});
    holderRect.SetPivot({0.5f, 1.0f});
    holderRect.SetOffsetMin({8, holderRect.OffsetMin().y});
    holderRect.SetOffsetMax({-8, 0});
    Views::ScreenScaling::KeepInColumn(*tabsHolder, 8);
    auto* tabs = TabButtonGroupView::Create(*tabsHolder, 4);
    m_tabButtonGroup = tabs->GetGameObject().AddComponent<TabButtonGroupController>();
    m_tabButtonGroup->m_view = tabs;
    m_tabButtonsTexts = tabs->Labels();
    _tabBackingBackgroundOffsetMinOrigin = m_tabBackingBackground->OffsetMin().y;
    m_tabButtonGroup->SetAnimationSpeed(PageAnimationSeconds);

    auto* animation = object.AddComponent<Tovera::UI::WindowBase::DefaultWindowAnimation>();
    animation->m_canvas = object.GetComponent<Engine::UI::Canvas>();
    animation->m_frame = &frame;

    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_titleText, "statistics.title");
    for (std::size_t i = 0; i < m_tabButtonsTexts.size(); ++i)
        localization.BindText(m_tabButtonsTexts[i], DifficultyKey(m_difficulties[i]));
}

void StatisticsWindowView::OnDestroy() {
    StopPagesAnimation(false);
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(m_titleText);
        localization->UnbindText(m_clearButtonText);
        for (auto* label : m_tabButtonsTexts) localization->UnbindText(label);
    }
}

float StatisticsWindowView::PageWidth() const { return _pageStrip->PageWidth(); }

float StatisticsWindowView::PageX(int index) const { return _pageStrip->PageX(index); }

void StatisticsWindowView::PlacePages(float firstX) {
    const float width = PageWidth();
    _pageStrip->SetPosition(width > 0 ? -firstX / width : static_cast<float>(_currentPage));
}

void StatisticsWindowView::ResetPages() {
    for (auto* page : m_pages) page->Reset();
}

void StatisticsWindowView::StopPagesAnimation(bool complete) {
    if (_pagesAnim) _pagesAnim->Kill(complete);
    _pagesAnim.reset();
}

void StatisticsWindowView::ShowPage(GameDifficulty difficulty, const Statistics::StatisticsData& data, bool animate) {
    const int previous = _currentPage;
    const int index = PageIndex(difficulty);
    _currentPage = index;
    m_pages[static_cast<std::size_t>(index)]->SetData(data);
    m_clearButton->SetInteractable(data.GamesStarted != 0);
    Localization::LocalizationProvider::Required(GetGameObject())
        .BindTextFormat(m_clearButtonText, "statistics.button_reset",
                        {Localization::FmtParam(std::string(m_adIcon), false),
                         Localization::FmtParam(DifficultyKey(m_difficulties[static_cast<std::size_t>(index)]), true)});
    StopPagesAnimation(false);
    const float width = PageWidth();
    const float target = -width * static_cast<float>(index);
    if (!animate || width <= 0) {
        PlacePages(target);
        return;
    }
    const float previousX = std::fabs(PageX(previous));
    const float duration = std::max(PageAnimationSeconds * (width - previousX) / width, MinPageAnimationSeconds);
    _pagesAnim = GetRuntime().GetTweens().To<float>([this] { return PageX(0); }, [this](const float& x) { PlacePages(x); },
                                                    target, duration);
    _pagesAnim->SetEase(Engine::Ease::OutCubic);
}

void StatisticsWindowView::OnSwipeBegin() {
    _swipeDeltaOffset = PageX(0) + PageWidth() * static_cast<float>(_currentPage);
    StopPagesAnimation(false);
}

void StatisticsWindowView::OnDrag(float delta) {
    // No dragging past either end.
    if ((delta > 0 && _currentPage == 0) || (delta < 0 && _currentPage == pagesCount() - 1)) delta = 0;
    PlacePages(delta + _swipeDeltaOffset - PageWidth() * static_cast<float>(_currentPage));
}

void StatisticsWindowView::OnReleased(float delta) {
    const float threshold = SwipeThreshold * PageWidth();
    swiped.Raise(delta > threshold ? 1 : delta < -threshold ? -1 : 0);
}

void StatisticsWindowView::Update() {
    if (!_subscribed) return;
    auto* input = Engine::EventSystem::CurrentOrNull();
    if (!input) return;
    if (input->WasKeyPressedThisFrame(Engine::Key::Left)) swiped.Raise(1);
    else if (input->WasKeyPressedThisFrame(Engine::Key::Right)) swiped.Raise(-1);
}

void StatisticsWindowView::ApplySafeArea() {
    float inset = 0;
    if (auto* root = GetUiRoot()) inset = root->GetSafeArea().y;
    // The bar's background reaches down under the bottom inset.
    m_tabBackingBackground->SetOffsetMin({m_tabBackingBackground->OffsetMin().x, _tabBackingBackgroundOffsetMinOrigin - inset});
}

void StatisticsWindowView::OnInitialized() {
    _safeArea = Tovera::UI::SafeAreaListener::instance().Changed.Subscribe([this](Engine::Rect) { ApplySafeArea(); });
    ApplySafeArea();
    m_tabButtonGroup->SetCurrentActiveButton(_currentPage, false, true);
}

void StatisticsWindowView::OnSubscribe() {
    _listening.clear();
    _listening.push_back(m_backButton->OnClick.Subscribe([this] { backButtonClick.Raise(); }));
    _listening.push_back(m_clearButton->OnClick.Subscribe([this] { clearButtonClick.Raise(); }));
    _listening.push_back(m_tabButtonGroup->buttonClick().Subscribe(
        [this](int index) { difficultyChanged.Raise(m_difficulties[static_cast<std::size_t>(index)]); }));
    _listening.push_back(m_swipeController->swipeBegin.Subscribe([this] { OnSwipeBegin(); }));
    _listening.push_back(m_swipeController->drag.Subscribe([this](float delta) { OnDrag(delta); }));
    _listening.push_back(m_swipeController->released.Subscribe([this](float delta) { OnReleased(delta); }));
    _subscribed = true;
}

void StatisticsWindowView::OnUnSubscribe() {
    _listening.clear();
    _subscribed = false;
}

}  // namespace UI::Windows
