#include "screens/win/WinScreenController.h"

#include "engine/core/Log.h"
#include "gameplay/session/GameServices.h"
#include "gameplay/trends/QuendaTrendsManager.h"
#include "gameplay/trends/TrendRequestData.h"
#include "screens/difficulty/DifficultySelectorWindowController.h"
#include "statistics/IStatisticsManager.h"

namespace UI::Windows {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

void WinScreenController::Initialize(const WinScreenSettings& settings) {
    _settings = settings;
    if (auto* v = view()) {
        v->SetDifficulty(settings.Difficulty);
        v->SetClicksCount(settings.ClicksCount);
        v->SetPlayTime(settings.PlayTime);
    }
    ShowTrend();
}

void WinScreenController::ShowTrend() {
    auto* v = view();
    if (!v) return;
    auto* statistics = services().statistics;
    auto* trends = services<Game::GameServices>().trends;
    if (!statistics || !trends) {
        // The scores still show; only the remark needs the player's record.
        Engine::Log::Error("Win screen: the statistics store or the trends manager is not available; no trend is shown");
        v->SetTrend("");
        return;
    }
    Game::Trends::TrendRequestData data;
    data.Time = _settings.PlayTime;
    data.Difficulty = _settings.Difficulty;
    data.WinsAtDifficulty = statistics->GetStatistics(_settings.Difficulty).GamesWon;
    data.WinStreak = statistics->GetWinStreak();
    data.WinsTotal = statistics->GetWinsTotal();
    v->SetTrend(trends->GetTrend(data).value_or(""));
}

void WinScreenController::Show(bool push, bool animation, Callback animationFinished) {
    Game::IRateUsRequest* rateUs = services<Game::GameServices>().rateUs;
    if (!rateUs || !rateUs->CanShow()) {
        AWindowController::Show(push, animation, std::move(animationFinished));
        return;
    }
    rateUs->PrepareDialog();
    AWindowController::Show(push, animation, Guarded([this, rateUs, finished = std::move(animationFinished)] {
                                // Set before the window is subscribed, so the buttons stay off while asking.
                                _rateUsRequest = true;
                                OnUnSubscribe();
                                if (finished) finished();
                                rateUs->RequestShow(Guarded([this] { OnRateUsFinished(); }));
                            }));
}

void WinScreenController::OnRateUsFinished() {
    _rateUsRequest = false;
    // Subscribed again only while the win screen is still the top window.
    auto& manager = uiManager();
    if (manager.CurrentWindow().get() == static_cast<Tovera::UI::Interfaces::IWindowController*>(this)) OnSubscribe();
}

void WinScreenController::OnSubscribe() {
    if (_rateUsRequest) return;
    auto* v = view();
    if (!v) return;
    if (!_newGame.Active()) _newGame = v->newGameClick.Subscribe([this] { ViewOnNewGameClick(); });
    if (!_backToMenu.Active()) _backToMenu = v->backToMenuClick.Subscribe([this] { ViewOnBackToMenuClick(); });
}

void WinScreenController::OnUnSubscribe() {
    _newGame.Reset();
    _backToMenu.Reset();
}

void WinScreenController::OnEscape() {
    if (_rateUsRequest) return;
    ViewOnBackToMenuClick();
}

void WinScreenController::ViewOnBackToMenuClick() {
    auto onBack = _settings.OnBack;
    uiManager().Back(WindowTransition::AnimateClosing);
    if (onBack) onBack();
}

void WinScreenController::ViewOnNewGameClick() {
    UI::Windows::DifficultySelectorWindowSettings data;
    data.CanRestart = true;
    data.OnClose = Guarded([this](bool restart, GameDifficulty difficulty) {
        if (!restart && difficulty == GameDifficulty::None) return;  // dismissed: stay here
        auto onNewGame = _settings.OnNewGame;
        if (onNewGame) onNewGame(restart, difficulty);
        auto& manager = uiManager();
        // Only this window is closed, not one the callback may have opened over it.
        if (manager.CurrentWindow().get() == static_cast<Tovera::UI::Interfaces::IWindowController*>(this))
            manager.Back(WindowTransition::AnimateClosing);
    });
    uiManager().Open<UI::Windows::DifficultySelectorWindowController>(data, true, WindowTransition::AnimateOpening);
}

}  // namespace UI::Windows
