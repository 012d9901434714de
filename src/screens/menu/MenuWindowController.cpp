#include "screens/menu/MenuWindowController.h"

#include <memory>

#include "data/prefs/QuendaPrefsManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Key.h"
#include "gameplay/session/GameWindowSettings.h"
#include "levels/save/ISaveManager.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "screens/ScreenServices.h"
#include "screens/difficulty/DifficultySelectorWindowController.h"
#include "screens/game/GameWindowController.h"
#include "screens/menu/ChangelogManager.h"
#include "screens/menu/UnfinishedGameQuestion.h"
#include "screens/options/OptionsWindowController.h"
#include "screens/statistics/StatisticsWindowController.h"
#include "screens/tips/TutorialTipWindowController.h"
#include "services/ads/AdExtensions.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/NativeUtil.h"
#include "statistics/IStatisticsManager.h"

namespace UI::Windows {

namespace {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

}  // namespace

Game::Levels::ISaveManager& MenuWindowController::Saves() const {
    auto* saves = services().saves;
    if (!saves) throw Engine::InvalidOperationException("The main menu needs the save store");
    return *saves;
}

void MenuWindowController::OnInitialize() {
    _windowChanged = uiManager().WindowChanged.Subscribe(
        [this](Tovera::UI::Interfaces::IWindowController* window) { OnWindowChanged(window); });
}

void MenuWindowController::Dispose() { _windowChanged.Reset(); }

void MenuWindowController::BeforeShow() { Refresh(); }

void MenuWindowController::Refresh() {
    if (auto* v = view()) v->SetContinueButtonAvailable(Saves().UnfinishedGameExists());
}

void MenuWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    WhileSubscribed(v->optionsButtonClick, [this] { OnOptions(); });
    WhileSubscribed(v->tutorialButtonClick, [this] { OnTutorial(); });
    WhileSubscribed(v->statisticsButtonClick, [this] { OnStatistics(); });
    WhileSubscribed(v->onPlay, [this] { OnPlay(); });
    WhileSubscribed(v->onContinue, [this] { OnContinue(); });
    // The desktop's keys: F1 is help (the tutorial teaches the rules), Ctrl+N a new game
    // (the difficulty sheet, which offers to restart an unfinished game as Play does).
    if (auto* events = Engine::EventSystem::CurrentOrNull()) {
        WhileSubscribed(events->KeyPressed, [this](Engine::KeyEventData& key) {
            const Engine::KeyModifiers m = key.modifiers;
            if (key.key == Engine::Key::F1 && m.None()) {
                key.Use();
                OnTutorial();
            } else if (key.key == Engine::Key::N && m.ctrl && !m.alt && !m.shift) {
                key.Use();
                OnPlay();
            }
        });
    }
}

void MenuWindowController::OnEscape() {
    if (auto* native = services().native) native->Application().MoveBack();
}

void MenuWindowController::OnWindowChanged(Tovera::UI::Interfaces::IWindowController* window) {
    if (window != this) return;
    auto* prefs = services().prefs;
    if (!prefs || prefs->TutorialTipShown()) {
        if (auto* changelog = services<ScreenServices>().changelog) changelog->TryShowNext(uiManager());
        return;
    }
    TutorialTipWindowSettings settings;
    if (auto* v = view()) settings.Buttons = v->ButtonsForTutorialTipWindow();
    uiManager().Open<TutorialTipWindowController>(settings, true, WindowTransition::None);
}

void MenuWindowController::OnOptions() { uiManager().Open<OptionsWindowController>(false, WindowTransition::AnimateOpening); }
void MenuWindowController::OnTutorial() {
    if (auto settings = UI::Windows::GameWindowController::TutorialSettings(services<ScreenServices>().tutorial))
        uiManager().Open<UI::Windows::GameWindowController>(*settings, WindowTransition::AnimateOpening);
}
void MenuWindowController::OnStatistics() {
    uiManager().Open<StatisticsWindowController>(false, WindowTransition::AnimateOpening);
}

void MenuWindowController::OpenAdvertised(const std::string& creative) {
    if (creative == "house.statistics") OnStatistics();
    else if (creative == "house.tutorial") OnTutorial();
    else if (creative == "house.dark_theme") OnOptions();
    else OnPlay();
}

void MenuWindowController::OnPlay() {
    DifficultySelectorWindowSettings settings;
    settings.CanRestart = Saves().UnfinishedGameExists();
    settings.OnClose = Guarded([this](bool restart, GameDifficulty difficulty) { OnDifficultySelected(restart, difficulty); });
    uiManager().Open<DifficultySelectorWindowController>(settings, true, WindowTransition::AnimateOpening);
}

void MenuWindowController::OnContinue() {
    auto config = std::make_shared<Game::Levels::LevelConfig>();
    auto data = std::make_shared<Game::Levels::LevelData>();
    if (!Saves().TryLoad(*config, *data)) {
        Refresh();
        return;
    }
    ShowInterstitial("game_continue", [this, config, data] {
        uiManager().Open<UI::Windows::GameWindowController>(Game::GameWindowSettings(Id, config, data),
                                                            WindowTransition::AnimateOpening);
    });
}

void MenuWindowController::OnDifficultySelected(bool restart, GameDifficulty difficulty) {
    if (difficulty == GameDifficulty::None && !restart) return;
    if (restart) {
        ReplaceSavedGame(true, difficulty);
        return;
    }
    // A new game throws the saved one away: the player is asked first, and keeping it
    // continues it.
    UnfinishedGameQuestion::Ask(uiManager(), Saves(), Guarded([this, difficulty] { ReplaceSavedGame(false, difficulty); }),
                                Guarded([this] { OnContinue(); }));
}

void MenuWindowController::ReplaceSavedGame(bool restart, GameDifficulty difficulty) {
    auto& saves = Saves();
    auto config = std::make_shared<Game::Levels::LevelConfig>();
    auto data = std::make_shared<Game::Levels::LevelData>();
    if (saves.UnfinishedGameExists() && saves.TryLoad(*config, *data)) {
        const auto& handed = services();
        if (auto* analytics = handed.analytics) analytics->LogGameDrop(config->id, config->difficulty, *data);
        if (auto* statistics = handed.statistics) statistics->AddStartedLevel(config->id, config->difficulty);
        if (restart) {
            ShowInterstitial("game_restart", [this, config] {
                uiManager().Open<UI::Windows::GameWindowController>(Game::GameWindowSettings(Id, config, true),
                                                                    WindowTransition::AnimateOpening);
            });
            return;
        }
        auto* statistics = handed.statistics;
        const bool playedThisSession = handed.anyGameStartedThisSession && *handed.anyGameStartedThisSession;
        if (playedThisSession && statistics && statistics->GetWinsTotal() >= WinsBeforeStartAdvert) {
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
    uiManager().Open<UI::Windows::GameWindowController>(Game::GameWindowSettings(Id, difficulty),
                                                        WindowTransition::AnimateOpening);
}

void MenuWindowController::ShowInterstitial(const char* placement, std::function<void()> then) {
    auto* ads = services().ads;
    auto* splash = services().splash;
    if (!ads || !splash) {
        then();
        return;
    }
    Ads::AdExtensions::ShowInterstitialWithSplash(*ads, *splash, std::string(placement), Guarded(std::move(then)));
}

}  // namespace UI::Windows
