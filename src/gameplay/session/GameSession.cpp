#include "gameplay/session/GameSession.h"

#include <exception>
#include <functional>
#include <utility>

#include "data/settings/SettingsProvider.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldController.h"
#include "gameplay/session/IRateUsRequest.h"
#include "levels/provider/ILevelProvider.h"
#include "levels/save/ISaveManager.h"
#include "puzzle/hints/HintConfigProvider.h"
#include "puzzle/records/PuzzleImport.h"
#include "puzzle/records/TutorialLevelConfig.h"
#include "services/ads/AdExtensions.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/ICrashReporter.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "statistics/IStatisticsManager.h"
#include "ui/framework/notices/INotices.h"

namespace Game {

using Levels::GameDifficulty;
using Levels::SaveMode;

namespace {

constexpr const char* StartedFromWinScreen = "win_screen";

const Hints::HintConfigProvider& HintConfigs(const Tovera::UI::WindowServices& services) {
    if (services.hintConfigs) return *services.hintConfigs;
    static const Hints::HintConfigProvider packaged =
        Hints::HintConfigProvider::FromJson(Engine::Resources::LoadText("hint_configs.json"));
    return packaged;
}

double Now() { return Engine::Runtime::Current().GetTime().RealtimeSinceStartup(); }

}  // namespace

GameSession::GameSession(ServicesSource services) : _services(std::move(services)) {
    const auto& handed = Services();
    if (!handed.settings)
        throw Engine::InvalidOperationException("The game screen needs the settings provider: start the application first");
    if (handed.applicationFocus)
        _focus = handed.applicationFocus->Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    if (handed.applicationPause)
        _systemPause = handed.applicationPause->Subscribe([this](bool paused) {
            if (paused) SaveIfChanged();
        });
}

GameSession::~GameSession() = default;

Field::FieldModel* GameSession::Model() const { return _field ? _field->model() : nullptr; }

bool GameSession::Paused() const { return _field && _field->paused(); }

// --- starting ----------------------------------------------------------------------------

std::shared_ptr<const Levels::LevelConfig> GameSession::ChooseLevel(const GameWindowSettings& settings) {
    // The last try for the win before its model goes; what still fails is only logged.
    if (_won && !RecordWin()) Engine::Log::Error("The win could not be recorded before the next game");
    _winToCount = _saveToDelete = false;
    Release();
    if (_winDelay) _winDelay->Kill();
    _winDelay.reset();
    _won = false;
    _canSave = false;
    _pausedSince.reset();

    _settings = settings;
    _isTutorial = dynamic_cast<const Levels::TutorialLevelConfig*>(settings.config.get()) != nullptr;
    const auto& handed = Services();
    std::shared_ptr<const Levels::LevelConfig> config = settings.config;
    if (!config) {
        auto chosen = std::make_shared<Levels::LevelConfig>();
        bool everyLevelPlayed = false;
        std::vector<int> excluded;
        if (handed.saves) excluded = handed.saves->GetExcludedLevels(settings.difficulty);
        if (!handed.levels || !handed.levels->TryGetExcludedOrAny(settings.difficulty, excluded, everyLevelPlayed, *chosen))
            throw Engine::InvalidOperationException("Can't get level config");
        if (handed.saves) {
            if (everyLevelPlayed) handed.saves->ClearExcludedLevels(settings.difficulty);
            handed.saves->AddExcludedLevel(settings.difficulty, chosen->id);
        }
        config = chosen;
    }
    _settings.config = config;
    _settings.difficulty = config->difficulty;

    if (auto* crash = handed.crashReporter)
        crash->SetCustomKey(LevelConfigKey, Engine::Format("difficulty: {0}; level_id: {1}; started_from: {2}; continued: {3}",
                                                           std::string(Levels::ToString(config->difficulty)), config->id,
                                                           settings.startedFrom, settings.levelData != nullptr));
    return config;
}

void GameSession::Start(std::unique_ptr<Field::FieldController> field) {
    if (!field) throw Engine::ArgumentNullException("field");
    if (!_settings.config) throw Engine::InvalidOperationException("Choose the level before starting the game");
    Release();
    _field = std::move(field);
    const auto& handed = Services();
    const Levels::LevelConfig& config = *_settings.config;
    // An imported puzzle of a size no difficulty has plays with the nearest one's hints.
    const bool imported = !_isTutorial && Levels::PuzzleImport::IsImported(config);
    _hintsOff = imported && Levels::PuzzleImport::HasSeveralSolutions(config);
    const GameDifficulty hintDifficulty = imported && config.difficulty == GameDifficulty::None
                                              ? Levels::PuzzleImport::HintDifficultyOfSize(config.width, config.height)
                                              : config.difficulty;
    const Hints::HintConfig& hintConfig = HintConfigs(handed)[hintDifficulty];

    const bool isNewGame = _settings.levelData == nullptr;
    if (!isNewGame) {
        _field->Initialize(hintConfig, config, std::move(*_settings.levelData));
        // Moved out: the same settings cannot continue the game twice.
        _settings.levelData.reset();
        if (handed.analytics) handed.analytics->LogGameContinue(config.id, config.difficulty, false);
    } else if (_isTutorial) {
        _field->Initialize(hintConfig, config, -1);
    } else {
        const int winsTotal = handed.statistics ? handed.statistics->GetWinsTotal() : 0;
        _field->Initialize(hintConfig, config, winsTotal < 3 ? hintConfig.FreeHintsPerLevelNoWins : hintConfig.FreeHintsPerLevel);
        if (handed.analytics)
            handed.analytics->LogGameStart(config.id, config.difficulty, _settings.startedFrom, _settings.restarted);
    }
    ListenToModel();
    _fieldChanged = _timeChanged = false;
    _canSave = true;
    if (isNewGame) Save(SaveMode::All);
}

void GameSession::Release() {
    if (!_field) return;
    _modelListeners.clear();
    _field->Dispose();
    // Destroyed now, not whenever the last holder of this session lets go: a field
    // controller uninitialises its view when it is destroyed, and by then the view may
    // show the next game.
    _field.reset();
}

void GameSession::ListenToModel() {
    auto& model = *Model();
    _modelListeners.clear();
    _modelListeners.push_back(model.onCellChanged.Subscribe([this](int) {
        if (!_applyingHint) _fieldChanged = true;
    }));
    _modelListeners.push_back(model.win.Subscribe([this] { OnWin(); }));
    _modelListeners.push_back(model.playingTimeChanged.Subscribe([this](float) {
        if (!_applyingHint) OnPlayingTimeChanged();
    }));
}

void GameSession::Activate() {
    if (!_isTutorial) {
        if (auto* ads = Services().ads) ads->ShowBanner();
    }
    // A won game's clock stays stopped while its window is shown again on the way out.
    if (_field && !_field->paused() && !_won) Model()->StartTimeTracker();
}

void GameSession::Leave() {
    if (auto* ads = Services().ads) ads->HideBanner();
    if (auto* model = Model()) model->Dispose();
    SaveIfChanged();
    _canSave = false;
}

bool GameSession::RecordWin() {
    auto* model = Model();
    const auto& handed = Services();
    if (!model) return !_winToCount && !_saveToDelete;
    const auto attempt = [&](bool& owed, const std::function<void()>& record) {
        if (!owed) return;
        try {
            record();
            owed = false;
        } catch (const std::exception& e) {
            if (auto* notices = handed.notices) notices->WriteFailed(e);
            else Engine::Log::Error("The win could not be recorded. Exception: {0}", e.what());
        }
    };
    attempt(_winToCount, [&] {
        if (handed.statistics) handed.statistics->AddCompletedLevel(model->levelConfig, model->levelData);
    });
    // The solved board must not stay to be continued, where it could never be won again.
    attempt(_saveToDelete, [&] {
        if (handed.saves) handed.saves->DeleteSave();
    });
    return !_winToCount && !_saveToDelete;
}

void GameSession::Dispose() {
    // Logged before the field controller lets the model go: the event reads the model.
    const auto& handed = Services();
    if (_won && !RecordWin()) Engine::Log::Error("The win could not be recorded before the game ended");
    if (auto* model = Model(); model && !_isTutorial && !_won && handed.analytics)
        handed.analytics->LogGameQuit(model->levelConfig, model->levelData, false);
    if (_winDelay) _winDelay->Kill();
    _winDelay.reset();
    Release();
    _focus.Reset();
    _systemPause.Reset();
    if (auto* crash = handed.crashReporter) crash->SetCustomKey(LevelConfigKey, "");
}

// --- saving ------------------------------------------------------------------------------

void GameSession::Save(SaveMode mode) {
    auto* model = Model();
    const auto& handed = Services();
    auto* saves = handed.saves;
    if (_isTutorial || !_canSave || !model || !saves) return;
    // After a failed save the next one writes at least what that one should have (the
    // whole game when the new game's first save failed). Lower values write more.
    if (_unsavedMode && static_cast<int>(*_unsavedMode) < static_cast<int>(mode)) mode = *_unsavedMode;
    try {
        saves->Save(model->levelConfig, model->levelData, mode);
    } catch (const std::exception& e) {
        // The game goes on from memory; nothing is marked as saved.
        _unsavedMode = mode;
        if (auto* notices = handed.notices) notices->WriteFailed(e);
        else Engine::Log::Error("The game could not be saved. Exception: {0}", e.what());
        return;
    }
    if (_unsavedMode) {
        _unsavedMode.reset();
        if (auto* notices = handed.notices) notices->WriteSucceeded();
    }
    _timeChanged = false;
    if (mode != SaveMode::TimeOnly) _fieldChanged = false;
}

void GameSession::SaveIfChanged() {
    if (_canSave && (_fieldChanged || _timeChanged)) Save(_fieldChanged ? SaveMode::ProgressAndTime : SaveMode::TimeOnly);
}

void GameSession::OnPlayingTimeChanged() {
    _timeChanged = true;
    Save(_fieldChanged ? SaveMode::ProgressAndTime : SaveMode::TimeOnly);
}

// --- pause and focus ---------------------------------------------------------------------

void GameSession::Pause(bool startAdTimer) {
    if (startAdTimer) _pausedSince = Now();
    else _pausedSince.reset();
    if (_field) _field->SetPaused(true);
    pausedChanged.Raise(true);
}

void GameSession::UnPause() {
    pausedChanged.Raise(false);
    if (_field) _field->SetPaused(false);
}

void GameSession::Continue() {
    if (_pausedSince && Now() - *_pausedSince >= PauseAdSeconds) {
        _pausedSince.reset();
        ShowInterstitial(false, "game_unpause", Guarded([this] { UnPause(); }));
        return;
    }
    UnPause();
}

void GameSession::OnApplicationFocus(bool hasFocus) {
    auto* model = Model();
    if (!model) return;
    const auto& handed = Services();
    if (!hasFocus && _canSave && !handed.settings->ZenMode() && !_isTutorial) Pause(true);
    if (_isTutorial || _won || !handed.analytics) return;
    if (hasFocus) handed.analytics->LogGameContinue(model->levelConfig.id, model->levelConfig.difficulty, true);
    else handed.analytics->LogGameQuit(model->levelConfig, model->levelData, true);
}

// --- adverts -----------------------------------------------------------------------------

// With the loading screen when there is one; without adverts the flow goes straight on.
void GameSession::ShowInterstitial(bool wait, const char* placement, std::function<void()> onFinished) {
    const auto& handed = Services();
    if (!handed.ads) {
        onFinished();
        return;
    }
    if (handed.loadingScreen)
        Ads::AdExtensions::ShowInterstitialWithLoader(*handed.ads, *handed.loadingScreen, wait, placement, std::move(onFinished));
    else handed.ads->ShowInterstitial(wait, placement, std::move(onFinished));
}

// --- hints -------------------------------------------------------------------------------

GameSession::HintOutcome GameSession::RequestHint() {
    auto* model = Model();
    if (!model || Paused() || _won) return HintOutcome::None;
    if (_hintsOff) return HintOutcome::HintsOff;
    auto* analytics = Services().analytics;
    if (!model->HasHint()) {
        Pause(false);
        if (analytics) analytics->LogHintClick(model->levelConfig, model->levelData, false);
        return HintOutcome::NoHint;
    }
    if (analytics) analytics->LogHintClick(model->levelConfig, model->levelData, true);
    // The player is asked before a video: a hint is never bought without a second tap.
    if (model->levelData.hints <= 0) {
        Pause(false);
        return HintOutcome::OfferVideo;
    }
    // A hint neither marks the field as changed nor saves the time by itself.
    const int clicksBefore = model->levelData.clickCount;
    _applyingHint = true;
    model->ApplyHint();
    _applyingHint = false;
    hintApplied.Raise();
    hintPaid.Raise(model->GetHintConfig().TimePenalty, model->levelData.clickCount - clicksBefore);
    model->ConsumeHint();
    if (!_field->CheckWin()) Save(SaveMode::ProgressAndTime);
    return HintOutcome::Applied;
}

void GameSession::WatchHintVideo(std::function<void()> onFailed) {
    auto watched = Guarded([this](bool finished) {
        UnPause();
        auto* model = Model();
        if (!finished || !model) return;
        model->AddHints(1);
        Save(SaveMode::ProgressAndTime);
        if (auto* analytics = Services().analytics) analytics->LogHintReceived(model->levelConfig, model->levelData);
    });
    auto failed = Guarded([onFailed = std::move(onFailed)] {
        if (onFailed) onFailed();
    });
    const auto& handed = Services();
    if (!handed.ads) {
        failed();
        return;
    }
    if (handed.loadingScreen)
        Ads::AdExtensions::ShowRewardedWithLoader(*handed.ads, *handed.loadingScreen, true, "get_hint", std::move(watched),
                                                  std::move(failed));
    else handed.ads->ShowRewarded(true, "get_hint", std::move(watched), std::move(failed));
}

// --- restart and the next game -----------------------------------------------------------

// As the difficulty sheet's restart: the unfinished game is dropped and counted as
// started, an interstitial may show, and the same level starts again from nothing.
void GameSession::Restart(const std::string& startedFrom, std::function<void(const GameWindowSettings&)> startAgain) {
    auto* model = Model();
    if (!model) return;
    auto config = std::make_shared<Levels::LevelConfig>(model->levelConfig);
    const auto& handed = Services();
    if (handed.analytics) handed.analytics->LogGameDrop(config->id, config->difficulty, model->levelData);
    if (handed.statistics) handed.statistics->AddStartedLevel(config->id, config->difficulty);
    ShowInterstitial(false, "game_restart", Guarded([config, startedFrom, startAgain = std::move(startAgain)] {
                         if (startAgain) startAgain(GameWindowSettings(startedFrom, config, true));
                     }));
}

void GameSession::ReplaceWithNewGame(const std::string& startedFrom, GameDifficulty difficulty,
                                     const std::function<void(const GameWindowSettings&)>& start) {
    auto* model = Model();
    if (!model || difficulty == GameDifficulty::None) return;
    const auto& handed = Services();
    if (handed.analytics) handed.analytics->LogGameDrop(model->levelConfig.id, model->levelConfig.difficulty, model->levelData);
    if (handed.statistics) handed.statistics->AddStartedLevel(model->levelConfig.id, model->levelConfig.difficulty);
    if (start) start(GameWindowSettings(startedFrom, difficulty));
}

std::optional<GameWindowSettings> GameSession::NextGame(bool restart, GameDifficulty difficulty) const {
    if (restart) {
        auto* model = Model();
        if (!model) return std::nullopt;
        return GameWindowSettings(StartedFromWinScreen, std::make_shared<Levels::LevelConfig>(model->levelConfig), true);
    }
    if (difficulty != GameDifficulty::None) return GameWindowSettings(StartedFromWinScreen, difficulty);
    return std::nullopt;
}

// --- winning -----------------------------------------------------------------------------

void GameSession::OnWin() {
    auto* model = Model();
    if (!model || _won) return;
    won.Raise();
    model->StopTimeTracker();
    auto& tweens = Engine::Runtime::Current().GetTweens();
    if (_isTutorial) {
        _winDelay = tweens.DelayedCall(WinScreenDelay, Guarded([this] { winScreenDue.Raise(); }));
        return;
    }
    _won = true;
    _canSave = false;
    const auto& handed = Services();
    // A record that fails (a full disk) must not cost the win screen: the field has
    // stopped taking input, so without it the board would sit frozen.
    _winToCount = handed.statistics != nullptr;
    _saveToDelete = handed.saves != nullptr;
    RecordWin();
    if (handed.analytics) handed.analytics->LogGameCompleted(model->levelConfig, model->levelData);
    // Real time: the engine's time scale does not slow the way to the win screen.
    _winDelay = tweens.DelayedCall(WinScreenDelay, Guarded([this] {
                                       RecordWin();
                                       const auto& now = Services();
                                       if (now.ads) now.ads->HideBanner();
                                       // The rate-us question comes instead of an advert.
                                       if (now.rateUs && now.rateUs->CanShow()) {
                                           winScreenDue.Raise();
                                           return;
                                       }
                                       ShowInterstitial(false, "game_win", Guarded([this] { winScreenDue.Raise(); }));
                                   }),
                                   true);
}

}  // namespace Game
