/*
 * Runs the game screen: takes or picks a level, drives a field controller for it, passes the
 * model's events on to the status bar and the saves, and handles pause, undo, hints, adverts and
 * the win. Initialize may run again on the same window for the next game, so it first releases the
 * old field controller and resets the flags; SetUp then listens to the new model and allows
 * saving. _canSave gates every save, while _fieldChanged and _timeChanged choose how much is
 * written. Callbacks that can arrive late test a weak copy of _alive before touching the window.
 */
#include "gameplay/game/GameWindowController.h"

#include <span>
#include <vector>

#include "app/ApplicationInitializer.h"
#include "app/GlobalEvents.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "game/field/FieldModel.h"
#include "game/hints/HintConfigProvider.h"
#include "gameplay/field/FieldController.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/field/FieldViewSettingsSO.h"
#include "gameplay/game/StatusBarController.h"
#include "gameplay/win/WinScreenController.h"
#include "levels/provider/ILevelProvider.h"
#include "levels/records/TutorialLevelConfig.h"
#include "levels/save/ISaveManager.h"
#include "services/ads/AdExtensions.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/ICrashReporter.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/NativeUtil.h"
#include "settings/SettingsProvider.h"
#include "statistics/IStatisticsManager.h"
#include "themes/ThemesManagerProvider.h"
#include "ui/framework/popups/ExitPopupWindowController.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/UiManagerExtensions.h"
#include "ui/widgets/CounterButton.h"

namespace Game {

using Levels::GameDifficulty;
using Levels::SaveMode;
using Tovera::UI::DialogResult;
using Tovera::UI::Interfaces::WindowTransition;

namespace {

constexpr const char* LevelConfigKey = "level_config";
constexpr int VibrationMilliseconds = 30;

// One shared value, made on first use with null pointers, so a screen opened before
// InstallPlatform simply finds no platform services.
GameSessionPlatform& InstalledPlatform() {
    static GameSessionPlatform platform;
    return platform;
}

// Read once, on first use, and kept until the program ends, because the field view needs its
// settings to outlive its initialisation. If loading throws, the next call tries again.
const Field::FieldView::Settings& PackagedFieldViewSettings() {
    static const Field::FieldView::Settings settings = Field::FieldViewSettingsSO::FromResource().settings;
    return settings;
}

double Now() { return Engine::Runtime::Current().GetTime().RealtimeSinceStartup(); }

// The advert flows, with the loading screen when there is one and without adverts when
// none are installed: an interstitial flow then goes straight on, a rewarded one fails.
void ShowInterstitial(bool wait, const char* placement, std::function<void()> onFinished) {
    const auto& platform = InstalledPlatform();
    if (!platform.ads) {
        // Runs before ShowInterstitial returns, so a caller must have its own state in order
        // before it asks for the advert.
        onFinished();
        return;
    }
    if (platform.loadingScreen)
        Ads::AdExtensions::ShowInterstitialWithLoader(*platform.ads, *platform.loadingScreen, wait, placement, std::move(onFinished));
    else
        platform.ads->ShowInterstitial(wait, placement, std::move(onFinished));
}

void ShowRewarded(bool wait, const char* placement, std::function<void(bool)> onFinished, std::function<void()> onFail) {
    const auto& platform = InstalledPlatform();
    if (!platform.ads) {
        // Only onFail runs on this path, never onFinished, so a caller that paused the game has to
        // see to resuming it from both callbacks.
        onFail();
        return;
    }
    if (platform.loadingScreen)
        Ads::AdExtensions::ShowRewardedWithLoader(*platform.ads, *platform.loadingScreen, wait, placement, std::move(onFinished),
                                                  std::move(onFail));
    else
        platform.ads->ShowRewarded(wait, placement, std::move(onFinished), std::move(onFail));
}

}  // namespace

// Borrowed pointers, filled in once by the constructor. After it viewSettings and hintConfigs are
// never null, since defaults stand in; the rest may be null. OnInitialize insists on settings, and
// the others are checked where they are used.
struct GameWindowController::Services {
    Levels::ILevelProvider* levels = nullptr;
    Levels::ISaveManager* saves = nullptr;
    Statistics::IStatisticsManager* statistics = nullptr;
    Analytics::IQuendaAnalytics* analytics = nullptr;
    UI::Windows::SettingsProvider* settings = nullptr;
    const Field::FieldView::Settings* viewSettings = nullptr;
    const Hints::HintConfigProvider* hintConfigs = nullptr;
    // Held weakly: at shutdown the events object may go before this window.
    Engine::WeakRef<App::GlobalEvents> globalEvents;
};

// Copies the pointers alone, so the objects behind them must outlive their use here. All three are
// replaced together: a null in the new value takes that service away, for screens already open
// too.
void GameWindowController::InstallPlatform(const GameSessionPlatform& platform) { InstalledPlatform() = platform; }
const GameSessionPlatform& GameWindowController::Platform() { return InstalledPlatform(); }

// Succeeds without an application object, using the packaged colours and the default hint configs.
// The missing settings provider is reported later, by OnInitialize.
GameWindowController::GameWindowController() : _services(std::make_unique<Services>()) {
    if (auto* app = App::ApplicationInitializer::instance()) {
        _services->levels = app->levelProvider();
        _services->saves = app->saveManager();
        _services->statistics = app->statisticsManager();
        _services->analytics = app->analytics();
        _services->settings = app->settings();
        if (const auto* so = app->fieldViewSettings()) _services->viewSettings = &so->settings;
        _services->hintConfigs = app->hintConfigProvider();
        app->SetIsAnyGameStartedThisSession(true);
    }
    if (!_services->viewSettings) _services->viewSettings = &PackagedFieldViewSettings();
    if (!_services->hintConfigs) _services->hintConfigs = &Hints::HintConfigProvider::Default();
}

GameWindowController::~GameWindowController() = default;

Field::FieldModel* GameWindowController::FieldModel() const { return _fieldController ? _fieldController->model() : nullptr; }

bool GameWindowController::Paused() const { return _fieldController && _fieldController->paused(); }

void GameWindowController::OnInitialize() {
    if (!_services->settings)
        throw Engine::InvalidOperationException("The game screen needs the settings provider: start the application first");
    auto* v = view();
    _statusBar = std::make_unique<StatusBarController>(*v->statusBarView());
    // FieldView::Initialize throws when it has no services, so they must be set before a field
    // controller lays out the view.
    v->fieldView()->SetServices(_services->settings, Tovera::ColorThemes::ThemesManagerProvider::Instance());
    auto& events = App::GlobalEvents::instance();
    _services->globalEvents = &events;
    // The handlers capture a bare this, and the events object can outlive the window, so each
    // tests expired() before it touches a member.
    std::weak_ptr<char> alive = _alive;
    _focusHandle = events.ApplicationFocus.Add([this, alive](bool hasFocus) {
        if (!alive.expired()) OnApplicationFocus(hasFocus);
    });
    _systemPauseHandle = events.ApplicationPause.Add([this, alive](bool paused) {
        if (!alive.expired()) OnApplicationPause(paused);
    });
}

// Starts a game, the first on this window or a later one from the win screen. Throws when the view
// is gone or no level can be found; in the second case the previous game has already been released
// and _canSave is off, so nothing is written for it.
void GameWindowController::Initialize(const GameWindowSettings& settings) {
    auto* v = view();
    if (!v) throw Engine::InvalidOperationException("The game screen's view is gone: open the window through a UiManager");
    ReleaseFieldController();
    // A delayed call left from the previous game would otherwise open its win screen over the new
    // one.
    if (_winDelay) _winDelay->Kill();
    _winDelay.reset();
    _won = false;
    _canSave = false;
    _pausedSince.reset();

    _settings = settings;
    // With no config the cast gives null, so a level picked by difficulty below is never treated
    // as the tutorial.
    _isTutorial = dynamic_cast<const Levels::TutorialLevelConfig*>(settings.config.get()) != nullptr;
    // Made only after the old controller has been released, because both drive the same field
    // view.
    _fieldController = std::make_unique<Field::FieldController>(*v->fieldView(), *_services->viewSettings, *_services->settings);

    std::shared_ptr<const Levels::LevelConfig> config = settings.config;
    if (!config) {
        auto chosen = std::make_shared<Levels::LevelConfig>();
        bool everyLevelPlayed = false;
        std::vector<int> excluded;
        if (_services->saves) excluded = _services->saves->GetExcludedLevels(settings.difficulty);
        if (!_services->levels ||
            !_services->levels->TryGetExcludedOrAny(settings.difficulty, excluded, everyLevelPlayed, *chosen))
            throw Engine::InvalidOperationException("Can't get level config");
        // Clearing has to come before adding. If the list holds 4, 7 and 9, everyLevelPlayed comes
        // back true and 7 is chosen, the list afterwards holds 7 alone; the other order would lose
        // that entry as well.
        if (_services->saves) {
            if (everyLevelPlayed) _services->saves->ClearExcludedLevels(settings.difficulty);
            _services->saves->AddExcludedLevel(settings.difficulty, chosen->id);
        }
        config = chosen;
    }
    // Holding the shared pointer keeps the level alive after this call. The difficulty is taken
    // from the config, so it replaces the requested one where the two differ.
    _settings.config = config;
    _settings.difficulty = config->difficulty;

    if (auto* crash = InstalledPlatform().crashReporter)
        crash->SetCustomKey(LevelConfigKey, Engine::Format("difficulty: {0}; level_id: {1}; started_from: {2}; continued: {3}",
                                                           std::string(Levels::ToString(config->difficulty)), config->id,
                                                           settings.startedFrom, settings.levelData != nullptr));

    // The field view lays its cells out in the rectangle it finds, so the level's shape has to be
    // applied before the field controller is initialised.
    v->SetFieldShape(config->width, config->height);
    v->PrepareFieldLayout();
    const Hints::HintConfig& hintConfig = (*_services->hintConfigs)[config->difficulty];

    const bool isNewGame = settings.levelData == nullptr;
    if (!isNewGame) {
        // The progress is moved out of the object that _settings also points to, so from here on
        // it must be read from the model and not from the settings. The pointer itself stays set.
        _fieldController->Initialize(hintConfig, *config, std::move(*settings.levelData));
        if (_services->analytics) _services->analytics->LogGameContinue(config->id, config->difficulty, false);
    } else if (_isTutorial) {
        _fieldController->Initialize(hintConfig, *config, -1);
    } else {
        // With 0, 1 or 2 wins the level starts with FreeHintsPerLevelNoWins, from the third win on
        // with FreeHintsPerLevel. Without statistics the count is 0, which gives the first amount.
        const int winsTotal = _services->statistics ? _services->statistics->GetWinsTotal() : 0;
        _fieldController->Initialize(hintConfig, *config,
                                     winsTotal < 3 ? hintConfig.FreeHintsPerLevelNoWins : hintConfig.FreeHintsPerLevel);
        if (_services->analytics)
            _services->analytics->LogGameStart(config->id, config->difficulty, settings.startedFrom, settings.restarted);
    }
    SetUp(isNewGame);
}

// Needs an initialised field controller, as the model is used unchecked. The model's events report
// changes only, so the starting time, clicks and hints are put on screen by hand.
void GameWindowController::SetUp(bool isNewGame) {
    auto* v = view();
    auto& model = *FieldModel();
    ListenToModel();
    v->HintButtonView()->SetCounterEnabled(!_isTutorial);
    v->SetStatusBarVisible(!_isTutorial && !_services->settings->ZenMode());
    v->SetBannerAvailable(!_isTutorial);
    _statusBar->SetDifficulty(model.levelConfig.difficulty);
    _statusBar->SetTimePlayed(model.levelData.timePlayed);
    _statusBar->SetClicksCount(model.levelData.clickCount);
    v->HintButtonView()->SetCounterValue(model.levelData.hints);
    v->SetPausedScreenActive(false);
    // Cleared just before saving is allowed, so nothing that happened during the set-up counts as
    // a change by the player.
    _fieldChanged = _timeChanged = false;
    _canSave = true;
    // A new game is written in full at once, while a continued one waits for its first change. For
    // the tutorial Save returns without writing.
    if (isNewGame) Save(SaveMode::All);
}

void GameWindowController::ReleaseFieldController() {
    if (!_fieldController) return;
    // Must come before Dispose, after which the controller's model is null and the listeners could
    // no longer be removed from it.
    StopListeningToModel();
    _fieldController->Dispose();
    // Destroyed now, not whenever the last holder of this window lets go: a field
    // controller uninitialises its view when it is destroyed, and by then the view may
    // belong to the next game screen.
    _fieldController.reset();
}

void GameWindowController::ListenToModel() {
    auto& model = *FieldModel();
    _cellChangedHandle = model.onCellChanged.Add([this](int) { _fieldChanged = true; });
    _winHandle = model.win.Add([this] { OnWin(); });
    // The time has two listeners on purpose: this one updates the status bar, the next one saves.
    // ViewOnHintClick takes off only the saving one, so the displayed time keeps up while a hint
    // is applied.
    _statusTimeHandle = model.playingTimeChanged.Add([this](float seconds) { _statusBar->SetTimePlayed(seconds); });
    _timeHandle = model.playingTimeChanged.Add([this](float) { OnPlayingTimeChanged(); });
    _clicksHandle = model.clicksCountChanged.Add([this](int clicks) { _statusBar->SetClicksCount(clicks); });
    if (!_isTutorial)
        _hintsHandle = model.hintsCountChanged.Add([this](int hints) {
            if (auto* v = view()) v->HintButtonView()->SetCounterValue(hints);
        });
}

void GameWindowController::StopListeningToModel() {
    if (auto* model = FieldModel()) {
        model->onCellChanged.Remove(_cellChangedHandle);
        model->win.Remove(_winHandle);
        model->playingTimeChanged.Remove(_statusTimeHandle);
        model->playingTimeChanged.Remove(_timeHandle);
        model->clicksCountChanged.Remove(_clicksHandle);
        model->hintsCountChanged.Remove(_hintsHandle);
    }
    _cellChangedHandle = _winHandle = _statusTimeHandle = _timeHandle = _clicksHandle = _hintsHandle = 0;
}

void GameWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    if (!_isTutorial) {
        if (auto* ads = InstalledPlatform().ads) ads->ShowBanner();
    }
    // A won game's clock stays stopped while the window is shown again on the way out.
    if (_fieldController && !_fieldController->paused() && !_won) FieldModel()->StartTimeTracker();
    std::weak_ptr<char> alive = _alive;
    // Wraps a member function in a listener that checks _alive first. Each listener holds its own
    // weak copy, so it doesn't depend on this local function after OnSubscribe returns.
    auto guarded = [this, alive](void (GameWindowController::*handler)()) {
        return [this, alive, handler] {
            if (!alive.expired()) (this->*handler)();
        };
    };
    _backHandle = v->onBackPressed.Add(guarded(&GameWindowController::ViewOnBackPressed));
    _pauseHandle = v->pauseClick.Add(guarded(&GameWindowController::ViewOnPauseClick));
    _continueHandle = v->continueClick.Add(guarded(&GameWindowController::ViewOnContinueClick));
    _undoHandle = v->undoClick.Add(guarded(&GameWindowController::ViewOnUndoClick));
    _hintHandle = v->hintClick.Add(guarded(&GameWindowController::ViewOnHintClick));
}

void GameWindowController::OnUnSubscribe() {
    if (auto* v = view()) {
        v->onBackPressed.Remove(_backHandle);
        v->pauseClick.Remove(_pauseHandle);
        v->continueClick.Remove(_continueHandle);
        v->undoClick.Remove(_undoHandle);
        v->hintClick.Remove(_hintHandle);
    }
    _backHandle = _pauseHandle = _continueHandle = _undoHandle = _hintHandle = 0;
}

// --- saving ------------------------------------------------------------------------------

void GameWindowController::Save(SaveMode mode) {
    // Every save of the game passes this test. _canSave is false until SetUp has finished and
    // again after a win or a popping Close, so events outside a running game write nothing.
    auto* model = FieldModel();
    if (_isTutorial || !_canSave || !model || !_services->saves) return;
    _services->saves->Save(model->levelConfig, model->levelData, mode);
    _timeChanged = false;
    // A time-only save has not written the cells, so it must leave their flag set for a later one.
    if (mode != SaveMode::TimeOnly) _fieldChanged = false;
}

void GameWindowController::SaveIfChanged() {
    if (_canSave && (_fieldChanged || _timeChanged)) Save(_fieldChanged ? SaveMode::ProgressAndTime : SaveMode::TimeOnly);
}

// Each time report saves, which is also how tapped cells get written: after a tap the next report
// saves ProgressAndTime and clears the flag, and the one after that, with no further tap, saves
// TimeOnly.
void GameWindowController::OnPlayingTimeChanged() {
    _timeChanged = true;
    Save(_fieldChanged ? SaveMode::ProgressAndTime : SaveMode::TimeOnly);
}

void GameWindowController::OnApplicationPause(bool paused) {
    if (paused) SaveIfChanged();
}

// --- pause -------------------------------------------------------------------------------

void GameWindowController::Pause(bool startAdTimer) {
    // Only a pause that starts the timer can lead to an advert on Continue; a pause for a hint
    // popup or a rewarded video clears it. Pausing again while already paused restarts the count.
    if (startAdTimer) _pausedSince = Now();
    else _pausedSince.reset();
    if (_fieldController) _fieldController->SetPaused(true);
    if (auto* v = view()) {
        v->SetPausedScreenActive(true);
        v->SetPauseButtonVisible(false);
    }
}

void GameWindowController::UnPause() {
    if (auto* v = view()) {
        v->SetPausedScreenActive(false);
        v->SetPauseButtonVisible(true);
    }
    if (_fieldController) _fieldController->SetPaused(false);
}

void GameWindowController::ViewOnPauseClick() { Pause(true); }

void GameWindowController::ViewOnContinueClick() {
    // A pause shorter than PauseAdSeconds resumes at once; one of exactly that length already gets
    // the advert. The game stays paused until the advert flow calls back.
    if (_pausedSince && Now() - *_pausedSince >= PauseAdSeconds) {
        // Reset before the advert is requested, so another press on Continue resumes the game
        // instead of asking for a second advert.
        _pausedSince.reset();
        std::weak_ptr<char> alive = _alive;
        ShowInterstitial(false, "game_unpause", [this, alive] {
            if (!alive.expired()) UnPause();
        });
        return;
    }
    UnPause();
}

void GameWindowController::OnApplicationFocus(bool hasFocus) {
    auto* model = FieldModel();
    if (!model) return;
    // Regaining focus does not resume the game: the player has to press Continue. Zen mode, the
    // tutorial and a game that can no longer be saved are not paused here.
    if (!hasFocus && _canSave && !_services->settings->ZenMode() && !_isTutorial) Pause(true);
    if (_isTutorial || _won || !_services->analytics) return;
    if (hasFocus) _services->analytics->LogGameContinue(model->levelConfig.id, model->levelConfig.difficulty, true);
    else _services->analytics->LogGameQuit(*model, true);
}

// --- buttons -----------------------------------------------------------------------------

void GameWindowController::OnEscape() { ViewOnBackPressed(); }

void GameWindowController::ViewOnBackPressed() {
    if (_isTutorial) {
        uiManager().Back(WindowTransition::AnimateClosing);
        return;
    }
    // Only Ok leaves the screen. After any other answer the game is still paused and waits for
    // Continue.
    Pause(true);
    Tovera::UI::PopupWindowBaseSettings popup;
    std::weak_ptr<char> alive = _alive;
    popup.OnClose = [this, alive](DialogResult result) {
        if (!alive.expired() && result == DialogResult::Ok) uiManager().Back(WindowTransition::AnimateClosing);
    };
    uiManager().Open<UI::Windows::ExitPopupWindowController>(popup, true, WindowTransition::AnimateOpening);
}

void GameWindowController::ViewOnUndoClick() {
    auto* model = FieldModel();
    if (_isTutorial || !model) return;
    // An undo changes cells just as a tap does, so the field is judged again afterwards. When
    // there is nothing to undo, neither the check nor the vibration happens.
    if (model->Undo()) {
        _fieldController->CheckWin();
        Vibrate();
    }
}

// Ends in one of three ways: a popup when the field has no hint to give, a rewarded video when the
// balance is used up, or the hint itself. The field is asked before the balance, so no video is
// offered when a hint would have nothing to show.
void GameWindowController::ViewOnHintClick() {
    auto* model = FieldModel();
    if (_isTutorial || !model) return;
    auto* analytics = _services->analytics;
    if (!model->HasHint()) {
        Pause(false);
        Tovera::UI::UiManagerExtensions::OpenGenericPopup(
            uiManager(), Tovera::UI::GenericPopupWindowSettings::Info(NoHintsPopupId, "game.no_hints.title", "game.no_hints.subtitle"));
        if (analytics) analytics->LogHintClick(model->levelConfig, model->levelData, false);
        return;
    }
    // Sent before the balance is looked at, so true means that the field has a hint, not that the
    // player received one.
    if (analytics) analytics->LogHintClick(model->levelConfig, model->levelData, true);

    if (model->levelData.hints <= 0) {
        Pause(false);
        std::weak_ptr<char> alive = _alive;
        ShowRewarded(
            true, "get_hint",
            [this, alive](bool watched) {
                if (alive.expired()) return;
                // Resumes whether or not the video was watched to the end; only the reward below
                // depends on that. The model is fetched anew because the game may have changed
                // while the advert ran.
                UnPause();
                auto* m = FieldModel();
                if (!watched || !m) return;
                // The balance goes from 0 to 1 but no hint is applied: the player presses the
                // button again to use it. Saving at once keeps the reward if the game is left
                // before then.
                m->AddHints(1);
                Save(SaveMode::ProgressAndTime);
                if (_services->analytics) _services->analytics->LogHintReceived(m->levelConfig, m->levelData);
            },
            [this, alive] {
                if (alive.expired()) return;
                // The game resumes once the player has read why no hint came.
                Tovera::UI::UiManagerExtensions::OpenAdErrorPopup(uiManager(), [this, alive] {
                    if (!alive.expired()) UnPause();
                });
            });
        return;
    }

    // A hint neither marks the field as changed nor saves the time by itself.
    model->onCellChanged.Remove(_cellChangedHandle);
    model->playingTimeChanged.Remove(_timeHandle);
    model->ApplyHint();
    // The new handles must be stored, since StopListeningToModel and the next hint remove the
    // listeners by them.
    _cellChangedHandle = model->onCellChanged.Add([this](int) { _fieldChanged = true; });
    _timeHandle = model->playingTimeChanged.Add([this](float) { OnPlayingTimeChanged(); });
    model->ConsumeHint();
    // The hint's cells did not set _fieldChanged, so this save is what records them along with the
    // spent hint. It is skipped when the hint has won the game.
    if (!_fieldController->CheckWin()) Save(SaveMode::ProgressAndTime);
    Vibrate();
}

void GameWindowController::Vibrate() {
    if (_services->settings->Vibration()) Tovera::NativeUtils::NativeUtil::Application().Vibrate(VibrationMilliseconds);
}

void GameWindowController::HighlightHintButton() {
    if (auto* v = view()) v->HighlightHintButton();
}

void GameWindowController::StopHintButtonHighlight() {
    if (auto* v = view()) v->StopHintButtonHighlight();
}

// --- winning -----------------------------------------------------------------------------

void GameWindowController::OnWin() {
    auto* model = FieldModel();
    if (!model || _won) return;
    // Disconnects the buttons, so that pause, undo and hint can't reach the solved field during
    // the delay before the next window.
    UnSubscribe();
    // Stopped before the statistics and the win screen read the time played.
    model->StopTimeTracker();
    std::weak_ptr<char> alive = _alive;
    auto& tweens = Engine::Runtime::Current().GetTweens();
    // Returns ahead of all the bookkeeping below: the tutorial adds no statistics, sends no
    // completion event and leaves the save of an ordinary game in place.
    if (_isTutorial) {
        _winDelay = tweens.DelayedCall(WinScreenDelay, [this, alive] {
            if (alive.expired()) return;
            Tovera::UI::UiManagerExtensions::OpenGenericPopup(
                uiManager(), Tovera::UI::GenericPopupWindowSettings::Info(
                                 TutorialId, "game.tutorial_v2.completed.title", "game.tutorial_v2.completed.message",
                                 [this, alive](DialogResult) {
                                     if (!alive.expired()) uiManager().Back(WindowTransition::AnimateClosing);
                                 }));
        });
        return;
    }
    // From here a repeated win is ignored, the clock isn't restarted by OnSubscribe, and focus
    // changes and Dispose no longer log the game as quit.
    _won = true;
    if (_services->statistics) _services->statistics->AddCompletedLevel(model->levelConfig, model->levelData);
    // Saving is switched off right after the deletion; otherwise a late event could write the
    // finished game back and offer it for continuing.
    if (_services->saves) _services->saves->DeleteSave();
    _canSave = false;
    if (_services->analytics) _services->analytics->LogGameCompleted(*model);
    _winDelay = tweens.DelayedCall(
        WinScreenDelay,
        [this, alive] {
            if (alive.expired()) return;
            if (auto* ads = InstalledPlatform().ads) ads->HideBanner();
            auto* rateUs = WinScreenController::RateUsRequest();
            // When the rating request can be shown, the win screen opens without an interstitial
            // before it.
            if (rateUs && rateUs->CanShow()) {
                OpenWinScreen();
                return;
            }
            ShowInterstitial(false, "game_win", [this, alive] {
                if (!alive.expired()) OpenWinScreen();
            });
        },
        true);
}

void GameWindowController::OpenWinScreen() {
    // Looked up again because the delay, and perhaps an advert, lies between the win and this
    // call. The figures are copied into the settings, so the win screen doesn't read them from the
    // model.
    auto* model = FieldModel();
    if (!model) return;
    WinScreenSettings settings;
    settings.Difficulty = model->levelConfig.difficulty;
    settings.ClicksCount = model->levelData.clickCount;
    settings.PlayTime = model->levelData.timePlayed;
    std::weak_ptr<char> alive = _alive;
    settings.OnBack = [this, alive] {
        if (!alive.expired()) uiManager().Back(WindowTransition::AnimateClosing);
    };
    settings.OnNewGame = [this, alive](bool restart, GameDifficulty difficulty) {
        if (!alive.expired()) OnNewGameFromWinScreen(restart, difficulty);
    };
    uiManager().Open<WinScreenController>(settings, WindowTransition::AnimateOpening);
}

void GameWindowController::OnNewGameFromWinScreen(bool restart, GameDifficulty difficulty) {
    if (restart) {
        auto* model = FieldModel();
        if (!model) return;
        // The config is copied first because Initialize releases the field controller, and with it
        // the model this one belongs to, before it reads the new settings.
        Initialize(GameWindowSettings(StartedFromWinScreen, std::make_shared<Levels::LevelConfig>(model->levelConfig), true));
    } else if (difficulty != GameDifficulty::None) {
        Initialize(GameWindowSettings(StartedFromWinScreen, difficulty));
    }
}

// --- closing -----------------------------------------------------------------------------

void GameWindowController::Close(bool pop, bool animation, Callback animationFinished) {
    // Only a pop ends the game. Otherwise the banner, the model and the permission to save stay as
    // they are.
    if (pop) {
        if (auto* ads = InstalledPlatform().ads) ads->HideBanner();
        if (auto* model = FieldModel()) model->Dispose();
        // Has to run while _canSave is still true, since Save writes nothing without it; switching
        // it off next keeps later events from saving.
        SaveIfChanged();
        _canSave = false;
    }
    AWindowController::Close(pop, animation, std::move(animationFinished));
}

void GameWindowController::Dispose() {
    // Logged before the field controller lets the model go: the event reads the model.
    if (auto* model = FieldModel(); model && !_isTutorial && !_won && _services->analytics)
        _services->analytics->LogGameQuit(*model, false);
    // Stops a win screen or tutorial popup that is still waiting for its delay.
    if (_winDelay) _winDelay->Kill();
    _winDelay.reset();
    ReleaseFieldController();
    if (auto* events = _services->globalEvents.Get()) {
        events->ApplicationFocus.Remove(_focusHandle);
        events->ApplicationPause.Remove(_systemPauseHandle);
    }
    _focusHandle = _systemPauseHandle = 0;
    if (auto* crash = InstalledPlatform().crashReporter) crash->SetCustomKey(LevelConfigKey, "");
}

}  // namespace Game
