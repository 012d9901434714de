#include "ui/windows/menu/MenuWindowController.h"

#include <memory>

#include "app/ApplicationInitializer.h"
#include "app/ChangelogManager.h"
#include "app/SplashScreenVC.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "gameplay/game/GameWindowController.h"
#include "gameplay/game/GameWindowSettings.h"
#include "levels/records/LevelConfig.h"
#include "levels/records/LevelData.h"
#include "levels/save/ISaveManager.h"
#include "services/ads/AdExtensions.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/NativeUtil.h"
#include "statistics/IStatisticsManager.h"
#include "ui/windows/difficulty/DifficultySelectorWindowController.h"

namespace UI::Windows {

namespace {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

App::ApplicationInitializer& Registry() {
    auto* app = App::ApplicationInitializer::instance();
    if (!app) throw Engine::InvalidOperationException("The main menu needs the services registry");
    return *app;
}

Game::Levels::ISaveManager& Saves() {
    auto* saves = Registry().saveManager();
    if (!saves) throw Engine::InvalidOperationException("The main menu needs the save store");
    return *saves;
}

}  // namespace

void MenuWindowController::OnInitialize() {
    _windowChangedHandle =
        uiManager().WindowChanged.Add([this](Tovera::UI::Interfaces::IWindowController* window) { OnWindowChanged(window); });
}

void MenuWindowController::Dispose() {
    uiManager().WindowChanged.Remove(_windowChangedHandle);
    _windowChangedHandle = 0;
}

void MenuWindowController::BeforeShow() { Refresh(); }

void MenuWindowController::Refresh() {
    // The button follows the save store at the moment of the call, so it has to be refreshed when
    // a save turns out to be unusable.
    if (auto* v = view()) v->SetContinueButtonAvailable(Saves().UnfinishedGameExists());
}

void MenuWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    _handles[0] = v->optionsButtonClick.Add([this] { OnOptions(); });
    _handles[1] = v->tutorialButtonClick.Add([this] { OnTutorial(); });
    _handles[2] = v->statisticsButtonClick.Add([this] { OnStatistics(); });
    _handles[3] = v->onPlay.Add([this] { OnPlay(); });
    _handles[4] = v->onContinue.Add([this] { OnContinue(); });
}

void MenuWindowController::OnUnSubscribe() {
    auto* v = view();
    if (v) {
        v->optionsButtonClick.Remove(_handles[0]);
        v->tutorialButtonClick.Remove(_handles[1]);
        v->statisticsButtonClick.Remove(_handles[2]);
        v->onPlay.Remove(_handles[3]);
        v->onContinue.Remove(_handles[4]);
    }
    for (auto& handle : _handles) handle = 0;
}

void MenuWindowController::OnEscape() { Tovera::NativeUtils::NativeUtil::Application().MoveBack(); }

void MenuWindowController::OnWindowChanged(Tovera::UI::Interfaces::IWindowController* window) {
    if (window != this) return;
    if (Data::QuendaPrefsManager::TutorialTipShown()) {
        if (auto* changelog = Registry().changelogManager()) changelog->TryShowNext(uiManager());
    }
    // Until then the tutorial tip would open here; it is not part of this game yet.
}

// The options, tutorial and statistics windows are not part of this game yet.
void MenuWindowController::OnOptions() { Engine::Log::Information("The options are not available yet"); }
void MenuWindowController::OnTutorial() { Engine::Log::Information("The tutorial is not available yet"); }
void MenuWindowController::OnStatistics() { Engine::Log::Information("The statistics are not available yet"); }

void MenuWindowController::OnPlay() {
    DifficultySelectorWindowSettings settings;
    settings.CanRestart = Saves().UnfinishedGameExists();
    settings.OnClose = [this, alive = std::weak_ptr<char>(_lifetime)](bool restart, GameDifficulty difficulty) {
        if (!alive.expired()) OnDifficultySelected(restart, difficulty);
    };
    uiManager().Open<DifficultySelectorWindowController>(settings, true, WindowTransition::AnimateOpening);
}

void MenuWindowController::OnContinue() {
    auto config = std::make_shared<Game::Levels::LevelConfig>();
    auto data = std::make_shared<Game::Levels::LevelData>();
    // The save is loaded before the interstitial, so a failed load shows no advert and only
    // updates the Continue button.
    if (!Saves().TryLoad(*config, *data)) {
        Refresh();
        return;
    }
    // The callback may run after this method has returned, so it shares ownership of the loaded
    // config and data.
    ShowInterstitial("game_continue", [this, config, data] {
        uiManager().Open<Game::GameWindowController>(Game::GameWindowSettings(Id, config, data), WindowTransition::AnimateOpening);
    });
}

void MenuWindowController::OnDifficultySelected(bool restart, GameDifficulty difficulty) {
    if (difficulty == GameDifficulty::None && !restart) return;
    auto& saves = Saves();
    auto config = std::make_shared<Game::Levels::LevelConfig>();
    auto data = std::make_shared<Game::Levels::LevelData>();
    if (saves.UnfinishedGameExists() && saves.TryLoad(*config, *data)) {
        auto& registry = Registry();
        if (auto* analytics = registry.analytics()) analytics->LogGameDrop(config->id, config->difficulty, *data);
        if (auto* statistics = registry.statisticsManager()) statistics->AddStartedLevel(config->id, config->difficulty);
        if (restart) {
            ShowInterstitial("game_restart", [this, config] {
                uiManager().Open<Game::GameWindowController>(Game::GameWindowSettings(Id, config, true),
                                                             WindowTransition::AnimateOpening);
            });
            return;
        }
        auto* statistics = registry.statisticsManager();
        if (registry.isAnyGameStartedThisSession() && statistics && statistics->GetWinsTotal() >= WinsBeforeStartAdvert) {
            ShowInterstitial("game_start", [this, difficulty] { StartNewGame(difficulty); });
            return;
        }
        StartNewGame(difficulty);
        return;
    }
    if (restart) throw Engine::InvalidOperationException("Cannot restart level: save not found!");
    StartNewGame(difficulty);
}

void MenuWindowController::StartNewGame(GameDifficulty difficulty) {
    uiManager().Open<Game::GameWindowController>(Game::GameWindowSettings(Id, difficulty), WindowTransition::AnimateOpening);
}

void MenuWindowController::ShowInterstitial(const char* placement, std::function<void()> then) {
    auto* ads = Game::GameWindowController::Platform().ads;
    auto* splash = Registry().splash();
    if (!ads || !splash) {
        then();
        return;
    }
    Ads::AdExtensions::ShowInterstitialWithSplash(*ads, *splash, std::string(placement),
                                                  [alive = std::weak_ptr<char>(_lifetime), then = std::move(then)] {
                                                      if (!alive.expired()) then();
                                                  });
}

}  // namespace UI::Windows
