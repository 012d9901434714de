/*
 * Shows the result of a won game with a remark on the player's record, and leads on to a new game
 * or back to the menu. Initialize stores the settings, which the remark and the button handlers
 * read later. Show may put a rate-us request between the opening and the first click: while it
 * runs, a flag keeps the buttons and Escape inactive, and its end subscribes the buttons again.
 * Callbacks that may arrive late hold a weak token and do nothing once the window is gone.
 */
#include "gameplay/win/WinScreenController.h"

#include "app/ApplicationInitializer.h"
#include "engine/core/Log.h"
#include "gameplay/trends/QuendaTrendsManager.h"
#include "gameplay/trends/TrendRequestData.h"
#include "statistics/IStatisticsManager.h"
#include "ui/windows/difficulty/DifficultySelectorWindowController.h"

namespace Game {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

namespace {
// One request shared by all win screens, created empty on first use; while it is empty, Show opens
// the window without asking.
std::shared_ptr<IRateUsRequest>& InstalledRateUsRequest() {
    static std::shared_ptr<IRateUsRequest> request;
    return request;
}
}  // namespace

void WinScreenController::SetRateUsRequest(std::shared_ptr<IRateUsRequest> request) {
    InstalledRateUsRequest() = std::move(request);
}

IRateUsRequest* WinScreenController::RateUsRequest() { return InstalledRateUsRequest().get(); }

void WinScreenController::Initialize(const WinScreenSettings& settings) {
    // Must come before ShowTrend, which takes the play time and difficulty from the stored copy.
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
    auto* app = App::ApplicationInitializer::instance();
    auto* statistics = app ? app->statisticsManager() : nullptr;
    auto* trends = app ? app->trendsManager() : nullptr;
    if (!statistics || !trends) {
        // The scores still show; only the remark needs the player's record.
        Engine::Log::Error("Win screen: the statistics store or the trends manager is not available; no trend is shown");
        v->SetTrend("");
        return;
    }
    Trends::TrendRequestData data;
    data.Time = _settings.PlayTime;
    data.Difficulty = _settings.Difficulty;
    // The store must have counted this game already: with a total still at 0, a first win would
    // miss its remark.
    data.WinsAtDifficulty = statistics->GetStatistics(_settings.Difficulty).GamesWon;
    data.WinStreak = statistics->GetWinStreak();
    data.WinsTotal = statistics->GetWinsTotal();
    v->SetTrend(trends->GetTrend(data).value_or(""));
}

void WinScreenController::Show(bool push, bool animation, Callback animationFinished) {
    // This copy, also captured below, keeps the request alive through the opening even if
    // SetRateUsRequest replaces it meanwhile.
    std::shared_ptr<IRateUsRequest> rateUs = InstalledRateUsRequest();
    if (!rateUs || !rateUs->CanShow()) {
        AWindowController::Show(push, animation, std::move(animationFinished));
        return;
    }
    rateUs->PrepareDialog();
    std::weak_ptr<char> alive = _alive;
    AWindowController::Show(push, animation, [this, alive, rateUs, finished = std::move(animationFinished)] {
        if (alive.expired()) return;
        // Set before the window is subscribed, so the buttons stay off while asking.
        _rateUsRequest = true;
        // Drops handlers that may already be attached; the flag alone only stops new ones from
        // being added.
        OnUnSubscribe();
        if (finished) finished();
        rateUs->RequestShow([this, alive] {
            if (!alive.expired()) OnRateUsFinished();
        });
    });
}

void WinScreenController::OnRateUsFinished() {
    // Cleared first, because OnSubscribe returns at once while the flag is set.
    _rateUsRequest = false;
    // Subscribed again only while the win screen is still the top window.
    auto& manager = uiManager();
    if (manager.CurrentWindow().get() == static_cast<Tovera::UI::Interfaces::IWindowController*>(this)) OnSubscribe();
}

void WinScreenController::OnSubscribe() {
    if (_rateUsRequest) return;
    auto* v = view();
    if (!v) return;
    // A zero handle means not subscribed, so calling this twice does not make one click run the
    // handler twice.
    if (_newGameHandle == 0) _newGameHandle = v->newGameClick.Add([this] { ViewOnNewGameClick(); });
    if (_backToMenuHandle == 0) _backToMenuHandle = v->backToMenuClick.Add([this] { ViewOnBackToMenuClick(); });
}

void WinScreenController::OnUnSubscribe() {
    if (auto* v = view()) {
        v->newGameClick.Remove(_newGameHandle);
        v->backToMenuClick.Remove(_backToMenuHandle);
    }
    // Back to zero, or the next OnSubscribe would take the buttons for subscribed and leave them
    // dead.
    _newGameHandle = _backToMenuHandle = 0;
}

void WinScreenController::OnEscape() {
    // Escape does not come through the button handles, so it needs its own check.
    if (_rateUsRequest) return;
    ViewOnBackToMenuClick();
}

void WinScreenController::ViewOnBackToMenuClick() {
    // Copied before Back closes this window, so the call after it does not depend on the window's
    // settings.
    auto onBack = _settings.OnBack;
    uiManager().Back(WindowTransition::AnimateClosing);
    if (onBack) onBack();
}

void WinScreenController::ViewOnNewGameClick() {
    UI::Windows::DifficultySelectorWindowSettings data;
    data.CanRestart = true;
    std::weak_ptr<char> alive = _alive;
    // The selector reports later, when this window may be gone, hence the token check before any
    // member is used.
    data.OnClose = [this, alive](bool restart, GameDifficulty difficulty) {
        if (alive.expired()) return;
        // A restart goes on even with None as its difficulty; only None without a restart counts
        // as no choice.
        if (!restart && difficulty == GameDifficulty::None) return;  // dismissed: stay here
        auto onNewGame = _settings.OnNewGame;
        if (onNewGame) onNewGame(restart, difficulty);
        auto& manager = uiManager();
        // Only this window is closed, not one the callback may have opened over it.
        if (manager.CurrentWindow().get() == static_cast<Tovera::UI::Interfaces::IWindowController*>(this))
            manager.Back(WindowTransition::AnimateClosing);
    };
    uiManager().Open<UI::Windows::DifficultySelectorWindowController>(data, true, WindowTransition::AnimateOpening);
}

}  // namespace Game
