#pragma once

// The statistics window: a title bar with a back button, a row of pages (one per
// difficulty, in difficulty order) that the player turns by swiping sideways (a mouse
// drag on a desktop) or with the arrow keys, the reset button, and the tab bar at the
// bottom. Dragging past the first or last page does not move the row; a release after
// less than a tenth of the page width springs back.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "puzzle/records/GameDifficulty.h"
#include "statistics/StatisticsData.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Button;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tovera::UI {
class HorizontalSwipeController;
}

namespace UI::Windows {

class StatisticsPageStrip;
class StatisticsWindowPageView;
class TabButtonGroupController;

class StatisticsWindowView final : public Tovera::UI::WindowBase::AWindowView {
public:
    static constexpr float TitleBarHeight = 64.0f;
    static constexpr float TabBarHeight = 56.0f;
    static constexpr float PageAnimationSeconds = 0.4f;
    static constexpr float MinPageAnimationSeconds = 0.2f;
    static constexpr float SwipeThreshold = 0.1f;  // of the page width

    // index = difficulty - 1 for Easy to Expert; anything else is out of range.
    static int PageIndex(Game::Levels::GameDifficulty difficulty);
    static Game::Levels::GameDifficulty PageDifficulty(int index);

    int pagesCount() const { return static_cast<int>(m_pages.size()); }
    int currentPage() const { return _currentPage; }
    void ResetPages();
    void ShowPage(Game::Levels::GameDifficulty difficulty, const Statistics::StatisticsData& data, bool animate = true);
    void StopPagesAnimation(bool complete);
    // The x of page i in the container (0 when it is the one shown and at rest).
    float PageX(int index) const;

    Engine::Event<int> swiped;
    Engine::Event<Game::Levels::GameDifficulty> difficultyChanged;
    Engine::Event<> clearButtonClick;
    Engine::Event<> backButtonClick;

    Engine::UI::Button* m_backButton = nullptr;
    Engine::UI::Button* m_clearButton = nullptr;
    Engine::UI::Label* m_clearButtonText = nullptr;
    Engine::UI::Label* m_titleText = nullptr;
    Engine::UI::RectTransform* m_pagesContainer = nullptr;
    Tovera::UI::HorizontalSwipeController* m_swipeController = nullptr;
    std::vector<StatisticsWindowPageView*> m_pages;
    const char* m_adIcon = "\u25B6 ";
    std::vector<Game::Levels::GameDifficulty> m_difficulties;
    std::vector<Engine::UI::Label*> m_tabButtonsTexts;
    TabButtonGroupController* m_tabButtonGroup = nullptr;
    Engine::UI::RectTransform* m_tabBackingBackground = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnInitialized() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    float PageWidth() const;
    void PlacePages(float firstX);
    void OnSwipeBegin();
    void OnDrag(float delta);
    void OnReleased(float delta);
    void ApplySafeArea();

    Engine::TweenPtr _pagesAnim;
    int _currentPage = 0;
    float _swipeDeltaOffset = 0;
    StatisticsPageStrip* _pageStrip = nullptr;
    float _tabBackingBackgroundOffsetMinOrigin = 0;
    bool _subscribed = false;
    std::vector<Engine::Subscription> _listening;
    Engine::Subscription _safeArea;
};

}  // namespace UI::Windows
