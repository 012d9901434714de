#include "screens/statistics/StatisticsWindowController.h"

#include "screens/statistics/TabButtonGroupController.h"
#include "services/ads/AdExtensions.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "statistics/IStatisticsManager.h"
#include "ui/framework/popups/PopupWindowBaseSettings.h"
#include "ui/framework/popups/StatisticsResetPopupController.h"
#include "ui/framework/popups/UiManagerExtensions.h"

namespace UI::Windows {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

void StatisticsWindowController::OnInitialize() {
    _statisticsDataDict.clear();
    auto* v = view();
    if (!v) return;
    v->ResetPages();
    _currentDifficulty = GameDifficulty::Easy;
    v->ShowPage(_currentDifficulty, Data(_currentDifficulty), false);
    v->m_tabButtonGroup->SetCurrentActiveButton(0, false, true);
}

void StatisticsWindowController::OnOpened() {
    if (auto* analytics = services().analytics) analytics->LogStatisticsOpen();
}

void StatisticsWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    WhileSubscribed(v->backButtonClick, [this] { OnEscape(); });
    WhileSubscribed(v->difficultyChanged, [this](GameDifficulty difficulty) { OnDifficultyChanged(difficulty); });
    WhileSubscribed(v->swiped, [this](int direction) { OnSwiped(direction); });
    WhileSubscribed(v->clearButtonClick, [this] { OnClear(); });
}

const Statistics::StatisticsData& StatisticsWindowController::Data(GameDifficulty difficulty) {
    auto found = _statisticsDataDict.find(difficulty);
    if (found != _statisticsDataDict.end()) return found->second;
    Statistics::StatisticsData data;
    if (auto* statistics = services().statistics) data = statistics->GetStatistics(difficulty);
    return _statisticsDataDict.emplace(difficulty, data).first->second;
}

void StatisticsWindowController::OnDifficultyChanged(GameDifficulty difficulty) {
    _currentDifficulty = difficulty;
    if (auto* v = view()) v->ShowPage(difficulty, Data(difficulty), true);
    if (auto* analytics = services().analytics) analytics->LogStatisticsPageOpen(difficulty);
}

void StatisticsWindowController::OnSwiped(int direction) {
    auto* v = view();
    if (!v) return;
    // A swipe to the right (1) brings the previous page, to the left (-1) the next one.
    const int index = StatisticsWindowView::PageIndex(_currentDifficulty) - direction;
    if (direction == 0 || index < 0 || index >= v->pagesCount()) {
        v->ShowPage(_currentDifficulty, Data(_currentDifficulty), true);
        return;
    }
    _currentDifficulty = StatisticsWindowView::PageDifficulty(index);
    v->ShowPage(_currentDifficulty, Data(_currentDifficulty), true);
    v->m_tabButtonGroup->SetCurrentActiveButton(index, true, true);
}

void StatisticsWindowController::OnClear() {
    Tovera::UI::PopupWindowBaseSettings settings;
    settings.OnClose = Guarded([this](Tovera::UI::DialogResult result) { OnResetAnswer(result); });
    uiManager().Open<Tovera::UI::StatisticsResetPopupController>(settings, true, WindowTransition::AnimateOpening);
    if (auto* analytics = services().analytics) analytics->LogStatisticsResetClick(_currentDifficulty);
}

void StatisticsWindowController::OnResetAnswer(Tovera::UI::DialogResult result) {
    if (result != Tovera::UI::DialogResult::Ok) return;
    if (auto* analytics = services().analytics) analytics->LogStatisticsResetConfirm(_currentDifficulty);
    const GameDifficulty difficulty = _currentDifficulty;
    auto onFail = Guarded([this] { Tovera::UI::UiManagerExtensions::OpenAdErrorPopup(uiManager()); });
    auto* ads = services().ads;
    auto* loading = services().loadingScreen;
    if (!ads || !loading) {
        onFail();
        return;
    }
    Ads::AdExtensions::ShowRewardedWithLoader(*ads, *loading, true, std::string(ResetPlacement),
                                              Guarded([this, difficulty](bool watched) {
                                                  if (!watched) return;
                                                  if (auto* statistics = services().statistics) statistics->Clear(difficulty);
                                                  _statisticsDataDict.erase(difficulty);
                                                  if (auto* v = view())
                                                      if (_currentDifficulty == difficulty)
                                                          v->ShowPage(difficulty, Data(difficulty), false);
                                              }),
                                              onFail);
}

void StatisticsWindowController::Dispose() {
    if (auto* v = view()) {
        v->StopPagesAnimation(false);
        v->m_tabButtonGroup->StopAnim(false);
    }
}

}  // namespace UI::Windows
