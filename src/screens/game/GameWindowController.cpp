#include "screens/game/GameWindowController.h"

#include <span>
#include <vector>

#include "data/settings/SettingsProvider.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldController.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/field/FieldViewSettingsSO.h"
#include "levels/provider/ILevelProvider.h"
#include "levels/save/ISaveManager.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "puzzle/hints/HintConfigProvider.h"
#include "puzzle/hints/HintReason.h"
#include "puzzle/records/PuzzleCode.h"
#include "puzzle/records/PuzzleImport.h"
#include "puzzle/records/TutorialLevelConfig.h"
#include "screens/game/StatusBarController.h"
#include "screens/win/WinScreenController.h"
#include "services/ads/AdExtensions.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/ICrashReporter.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/NativeUtil.h"
#include "statistics/IStatisticsManager.h"
#include "themes/ThemesManagerProvider.h"
#include "ui/framework/notices/INotices.h"
#include "ui/framework/popups/ExitPopupWindowController.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/HintOfferPopupController.h"
#include "ui/framework/popups/UiManagerExtensions.h"
#include "ui/widgets/CounterButton.h"

namespace Game {

using Levels::GameDifficulty;
using Levels::SaveMode;
using Tovera::UI::DialogResult;
using Tovera::UI::Interfaces::WindowTransition;

namespace {

TutorialHosting& InstalledTutorial() {
    static TutorialHosting hosting;
    return hosting;
}

constexpr const char* LevelConfigKey = "level_config";
constexpr int VibrationMilliseconds = 30;

const Field::FieldView::Settings& ViewSettings(const Tovera::UI::WindowServices& services) {
    if (services.fieldViewSettings) return services.fieldViewSettings->settings;
    static const Field::FieldView::Settings packaged = Field::FieldViewSettingsSO::FromResource().settings;
    return packaged;
}

const Hints::HintConfigProvider& HintConfigs(const Tovera::UI::WindowServices& services) {
    if (services.hintConfigs) return *services.hintConfigs;
    static const Hints::HintConfigProvider packaged =
        Hints::HintConfigProvider::FromJson(Engine::Resources::LoadText("hint_configs.json"));
    return packaged;
}

double Now() { return Engine::Runtime::Current().GetTime().RealtimeSinceStartup(); }

// The advert flows, with the loading screen when there is one and without adverts when
// none are installed: an interstitial flow then goes straight on, a rewarded one fails.
void ShowInterstitial(const Tovera::UI::WindowServices& platform, bool wait, const char* placement,
                      std::function<void()> onFinished) {
    if (!platform.ads) {
        onFinished();
        return;
    }
    if (platform.loadingScreen)
        Ads::AdExtensions::ShowInterstitialWithLoader(*platform.ads, *platform.loadingScreen, wait, placement,
                                                      std::move(onFinished));
    else platform.ads->ShowInterstitial(wait, placement, std::move(onFinished));
}

void ShowRewarded(const Tovera::UI::WindowServices& platform, bool wait, const char* placement,
                  std::function<void(bool)> onFinished, std::function<void()> onFail) {
    if (!platform.ads) {
        onFail();
        return;
    }
    if (platform.loadingScreen)
        Ads::AdExtensions::ShowRewardedWithLoader(*platform.ads, *platform.loadingScreen, wait, placement, std::move(onFinished),
                                                  std::move(onFail));
    else platform.ads->ShowRewarded(wait, placement, std::move(onFinished), std::move(onFail));
}

}  // namespace

GameWindowController::GameWindowController() = default;

GameWindowController::~GameWindowController() = default;

Field::FieldModel* GameWindowController::FieldModel() const { return _fieldController ? _fieldController->model() : nullptr; }

bool GameWindowController::Paused() const { return _fieldController && _fieldController->paused(); }

void GameWindowController::OnInitialize() {
    const auto& handed = services();
    if (!handed.settings)
        throw Engine::InvalidOperationException("The game screen needs the settings provider: start the application first");
    if (handed.anyGameStartedThisSession) *handed.anyGameStartedThisSession = true;
    auto* v = view();
    _statusBar = std::make_unique<StatusBarController>(*v->statusBarView());
    v->fieldView()->SetServices(handed.settings, Tovera::ColorThemes::ThemesManagerProvider::Instance());
    if (handed.applicationFocus)
        _focus = handed.applicationFocus->Subscribe(Guarded([this](bool hasFocus) { OnApplicationFocus(hasFocus); }));
    // Switched in the options while this game is open.
    _zenMode = handed.settings->ZenModeChanged.Subscribe(Guarded([this](bool zen) {
        if (auto* v = view()) v->SetStatusBarVisible(!_isTutorial && !zen);
    }));
    if (handed.applicationPause)
        _systemPause = handed.applicationPause->Subscribe(Guarded([this](bool paused) { OnApplicationPause(paused); }));
}

void GameWindowController::Initialize(const GameWindowSettings& settings) {
    auto* v = view();
    if (!v) throw Engine::InvalidOperationException("The game screen's view is gone: open the window through a UiManager");
    ReleaseFieldController();
    if (_winDelay) _winDelay->Kill();
    _winDelay.reset();
    _won = false;
    _canSave = false;
    _pausedSince.reset();

    _settings = settings;
    _isTutorial = dynamic_cast<const Levels::TutorialLevelConfig*>(settings.config.get()) != nullptr;
    const auto& handed = services();
    const auto& hosting = InstalledTutorial();
    if (_isTutorial && hosting.createFieldController)
        _fieldController = hosting.createFieldController(*v->fieldView(), ViewSettings(handed), *handed.settings);
    else _fieldController = std::make_unique<Field::FieldController>(*v->fieldView(), ViewSettings(handed), *handed.settings);
    v->SetTopReserve(_isTutorial ? TutorialPanelHeight : 0.0f);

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

    v->SetFieldShape(config->width, config->height);
    v->PrepareFieldLayout();
    // An imported puzzle of a size no difficulty has plays with the nearest one's hints.
    const bool imported = !_isTutorial && Levels::PuzzleImport::IsImported(*config);
    _hintsOff = imported && Levels::PuzzleImport::HasSeveralSolutions(*config);
    const GameDifficulty hintDifficulty = imported && config->difficulty == GameDifficulty::None
                                              ? Levels::PuzzleImport::HintDifficultyOfSize(config->width, config->height)
                                              : config->difficulty;
    const Hints::HintConfig& hintConfig = HintConfigs(handed)[hintDifficulty];

    const bool isNewGame = settings.levelData == nullptr;
    if (!isNewGame) {
        _fieldController->Initialize(hintConfig, *config, std::move(*settings.levelData));
        if (handed.analytics) handed.analytics->LogGameContinue(config->id, config->difficulty, false);
    } else if (_isTutorial) {
        _fieldController->Initialize(hintConfig, *config, -1);
    } else {
        const int winsTotal = handed.statistics ? handed.statistics->GetWinsTotal() : 0;
        _fieldController->Initialize(hintConfig, *config,
                                     winsTotal < 3 ? hintConfig.FreeHintsPerLevelNoWins : hintConfig.FreeHintsPerLevel);
        if (handed.analytics)
            handed.analytics->LogGameStart(config->id, config->difficulty, settings.startedFrom, settings.restarted);
    }
    SetUp(isNewGame);
}

void GameWindowController::SetUp(bool isNewGame) {
    auto* v = view();
    auto& model = *FieldModel();
    ListenToModel();
    v->HintButtonView()->SetCounterEnabled(!_isTutorial && !_hintsOff);
    v->SetStatusBarVisible(!_isTutorial && !services().settings->ZenMode());
    v->SetBannerAvailable(!_isTutorial);
    ShowPuzzleCode();
    _statusBar->SetDifficulty(model.levelConfig.difficulty);
    _statusBar->SetTimePlayed(model.levelData.timePlayed);
    _statusBar->SetClicksCount(model.levelData.clickCount);
    v->HintButtonView()->SetCounterValue(model.levelData.hints);
    v->SetPausedScreenActive(false);
    RefreshHistoryButtons();
    _fieldChanged = _timeChanged = false;
    _canSave = true;
    if (isNewGame) Save(SaveMode::All);
    // Said for as long as the game lasts: the player may look for a hint at any time.
    auto* localization = Localization::LocalizationProvider::Instance();
    if (_hintsOff && localization) v->ShowLastingNotice(localization->GetText("game.hints_off.notice"));
    else v->HideHintReason();
}

void GameWindowController::ReleaseFieldController() {
    if (!_fieldController) return;
    _modelListeners.clear();
    _fieldController->Dispose();
    // Destroyed now, not whenever the last holder of this window lets go: a field
    // controller uninitialises its view when it is destroyed, and by then the view may
    // belong to the next game screen.
    _fieldController.reset();
}

void GameWindowController::ListenToModel() {
    auto& model = *FieldModel();
    _modelListeners.clear();
    _modelListeners.push_back(model.onCellChanged.Subscribe([this](int) {
        if (!_applyingHint) _fieldChanged = true;
    }));
    _modelListeners.push_back(model.win.Subscribe([this] { OnWin(); }));
    _modelListeners.push_back(model.playingTimeChanged.Subscribe([this](float seconds) { _statusBar->SetTimePlayed(seconds); }));
    _modelListeners.push_back(model.playingTimeChanged.Subscribe([this](float) {
        if (!_applyingHint) OnPlayingTimeChanged();
    }));
    _modelListeners.push_back(model.clicksCountChanged.Subscribe([this](int clicks) { _statusBar->SetClicksCount(clicks); }));
    _modelListeners.push_back(model.historyChanged.Subscribe([this] { RefreshHistoryButtons(); }));
    if (!_isTutorial)
        _modelListeners.push_back(model.hintsCountChanged.Subscribe([this](int hints) {
            if (auto* v = view()) v->HintButtonView()->SetCounterValue(hints);
        }));
}

void GameWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    if (!_isTutorial) {
        if (auto* ads = services().ads) ads->ShowBanner();
    }
    // A won game's clock stays stopped while the window is shown again on the way out.
    if (_fieldController && !_fieldController->paused() && !_won) FieldModel()->StartTimeTracker();
    WhileSubscribed(v->onBackPressed, [this] { ViewOnBackPressed(); });
    WhileSubscribed(v->pauseClick, [this] { ViewOnPauseClick(); });
    WhileSubscribed(v->continueClick, [this] { ViewOnContinueClick(); });
    WhileSubscribed(v->undoClick, [this] { ViewOnUndoClick(); });
    WhileSubscribed(v->hintClick, [this] { ViewOnHintClick(); });
    WhileSubscribed(v->redoClick, [this] { ViewOnRedoClick(); });
    WhileSubscribed(v->restartClick, [this] { ViewOnRestartClick(); });
    WhileSubscribed(v->copyCodeClick, [this] {
        if (!_puzzleCode.empty()) Engine::Platform::SetClipboardText(_puzzleCode);
    });
    if (auto* events = Engine::EventSystem::CurrentOrNull())
        WhileSubscribed(events->KeyPressed, [this](Engine::KeyEventData& key) { OnKey(key); });
    _subscribed = true;
}

void GameWindowController::OnUnSubscribe() { _subscribed = false; }

// --- saving ------------------------------------------------------------------------------

void GameWindowController::Save(SaveMode mode) {
    auto* model = FieldModel();
    auto* saves = services().saves;
    if (_isTutorial || !_canSave || !model || !saves) return;
    // After a failed save the next one writes at least what that one should have (the
    // whole game when the new game's first save failed). Lower values write more.
    if (_unsavedMode && static_cast<int>(*_unsavedMode) < static_cast<int>(mode)) mode = *_unsavedMode;
    try {
        saves->Save(model->levelConfig, model->levelData, mode);
    } catch (const std::exception& e) {
        // The game goes on from memory; nothing is marked as saved.
        _unsavedMode = mode;
        if (auto* notices = services().notices) notices->WriteFailed(e);
        else Engine::Log::Error("The game could not be saved. Exception: {0}", e.what());
        return;
    }
    if (_unsavedMode) {
        _unsavedMode.reset();
        if (auto* notices = services().notices) notices->WriteSucceeded();
    }
    _timeChanged = false;
    if (mode != SaveMode::TimeOnly) _fieldChanged = false;
}

void GameWindowController::SaveIfChanged() {
    if (_canSave && (_fieldChanged || _timeChanged)) Save(_fieldChanged ? SaveMode::ProgressAndTime : SaveMode::TimeOnly);
}

void GameWindowController::OnPlayingTimeChanged() {
    _timeChanged = true;
    Save(_fieldChanged ? SaveMode::ProgressAndTime : SaveMode::TimeOnly);
}

void GameWindowController::OnApplicationPause(bool paused) {
    if (paused) SaveIfChanged();
}

// --- pause -------------------------------------------------------------------------------

void GameWindowController::Pause(bool startAdTimer) {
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
    if (_pausedSince && Now() - *_pausedSince >= PauseAdSeconds) {
        _pausedSince.reset();
        ShowInterstitial(services(), false, "game_unpause", Guarded([this] { UnPause(); }));
        return;
    }
    UnPause();
}

void GameWindowController::OnApplicationFocus(bool hasFocus) {
    auto* model = FieldModel();
    if (!model) return;
    const auto& handed = services();
    if (!hasFocus && _canSave && !handed.settings->ZenMode() && !_isTutorial) Pause(true);
    if (_isTutorial || _won || !handed.analytics) return;
    if (hasFocus) handed.analytics->LogGameContinue(model->levelConfig.id, model->levelConfig.difficulty, true);
    else handed.analytics->LogGameQuit(model->levelConfig, model->levelData, true);
}

// --- buttons -----------------------------------------------------------------------------

void GameWindowController::OnEscape() { ViewOnBackPressed(); }

void GameWindowController::ViewOnBackPressed() {
    if (_isTutorial) {
        uiManager().Back(WindowTransition::AnimateClosing);
        return;
    }
    Pause(true);
    Tovera::UI::PopupWindowBaseSettings popup;
    popup.OnClose = Guarded([this](DialogResult result) {
        if (result == DialogResult::Ok) uiManager().Back(WindowTransition::AnimateClosing);
    });
    uiManager().Open<UI::Windows::ExitPopupWindowController>(popup, true, WindowTransition::AnimateOpening);
}

void GameWindowController::ViewOnUndoClick() {
    auto* model = FieldModel();
    // The hidden field of a paused game cannot be played, undone included.
    if (_isTutorial || !model || Paused()) return;
    if (model->Undo()) {
        _fieldController->CheckWin();
        Vibrate();
    }
}

void GameWindowController::ViewOnRedoClick() {
    auto* model = FieldModel();
    if (_isTutorial || !model || Paused()) return;
    if (model->Redo()) {
        _fieldController->CheckWin();
        Vibrate();
    }
}

void GameWindowController::ViewOnRestartClick() {
    if (_isTutorial || !FieldModel()) return;
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(
        uiManager(), Tovera::UI::GenericPopupWindowSettings(
                         RestartPopupId, "game.restart.title", "game.restart.message", "game.restart.button_ok",
                         Tovera::UI::GenericPopupWindowSettings::DefaultCancelButtonKey,
                         Tovera::UI::PopupWindowViewBase::PopupButtons::Both, Guarded([this](DialogResult result) {
                             if (result == DialogResult::Ok) Restart();
                         })));
}

// As the difficulty sheet's restart: the unfinished game is dropped and counted as
// started, an interstitial may show, and the same level starts again from nothing.
void GameWindowController::Restart() {
    auto* model = FieldModel();
    if (!model) return;
    auto config = std::make_shared<Levels::LevelConfig>(model->levelConfig);
    if (auto* analytics = services().analytics) analytics->LogGameDrop(config->id, config->difficulty, model->levelData);
    if (auto* statistics = services().statistics) statistics->AddStartedLevel(config->id, config->difficulty);
    ShowInterstitial(services(), false, "game_restart", Guarded([this, config] {
                         Initialize(GameWindowSettings(Id, config, true));
                         // A window that is already the active one starts the new clock itself.
                         if (_subscribed) FieldModel()->StartTimeTracker();
                     }));
}

void GameWindowController::OnKey(Engine::KeyEventData& key) {
    using Engine::Key;
    auto* model = FieldModel();
    auto* v = view();
    if (!model || !v || _won || !_fieldController) return;
    const Engine::KeyModifiers m = key.modifiers;
    const bool plain = !m.ctrl && !m.alt;
    if (key.key == Key::P && plain) {
        key.Use();
        if (Paused()) {
            if (v->PausedScreenActive()) ViewOnContinueClick();
        } else if (v->pauseButtonVisible()) {
            ViewOnPauseClick();
        }
        return;
    }
    int dx = 0, dy = 0;
    std::optional<Field::FieldStroke> cellAction;
    void (GameWindowController::*command)() = nullptr;
    switch (key.key) {
        case Key::Left:
        case Key::A:
            dx = -1;
            break;
        case Key::Right:
        case Key::D:
            dx = 1;
            break;
        case Key::Up:
        case Key::W:
            dy = -1;
            break;
        case Key::Down:
        case Key::S:
            dy = 1;
            break;
        case Key::Space:
            cellAction = m.shift ? Field::FieldStroke::LongPress : Field::FieldStroke::Tap;
            break;
        case Key::Enter:
            cellAction = Field::FieldStroke::Tap;
            break;
        case Key::G:
        case Key::Period:
            cellAction = Field::FieldStroke::MarkGray;
            break;
        case Key::Backspace:
            command = &GameWindowController::ViewOnUndoClick;
            break;
        case Key::Z:
            if (m.ctrl) command = m.shift ? &GameWindowController::ViewOnRedoClick : &GameWindowController::ViewOnUndoClick;
            break;
        case Key::Y:
            if (m.ctrl) command = &GameWindowController::ViewOnRedoClick;
            break;
        case Key::H:
            command = &GameWindowController::ViewOnHintClick;
            break;
        default:
            return;
    }
    auto* events = Engine::EventSystem::CurrentOrNull();
    const bool moves = dx != 0 || dy != 0;
    // A button the keyboard focused takes Enter and Space; the pause screen's too.
    const bool submits = key.key == Key::Enter || key.key == Key::Space;
    if (submits && ((events && events->FocusVisible()) || Paused())) return;
    if ((moves || cellAction) && !plain) return;
    if (!moves && !cellAction && !command) return;
    key.Use();
    // While paused the shortcuts are taken and do nothing.
    if (Paused()) return;
    auto* field = v->fieldView();
    if (moves) {
        if (events) events->SetFocusVisible(false);
        field->MoveCursor(dx, dy);
        return;
    }
    if (cellAction) {
        if (*cellAction == Field::FieldStroke::LongPress && !(services().settings && services().settings->LongTapMarking()))
            return;
        field->MoveCursor(0, 0);
        _fieldController->PlayCell(field->CursorIndex(), *cellAction);
        return;
    }
    (this->*command)();
}

void GameWindowController::RefreshHistoryButtons() {
    auto* v = view();
    auto* model = FieldModel();
    if (!v || !model) return;
    // The tutorial has no undo: its buttons say so.
    v->SetHistoryButtons(!_isTutorial && model->CanUndo(), !_isTutorial && model->CanRedo());
}

void GameWindowController::ViewOnHintClick() {
    auto* model = FieldModel();
    if (_isTutorial) {
        if (_tutorial) _tutorial->ShowHint();
        return;
    }
    if (!model || Paused()) return;
    if (_hintsOff) {
        Tovera::UI::UiManagerExtensions::OpenGenericPopup(
            uiManager(),
            Tovera::UI::GenericPopupWindowSettings::Info(HintsOffPopupId, "game.hints_off.title", "game.hints_off.message"));
        return;
    }
    auto* analytics = services().analytics;
    if (!model->HasHint()) {
        Pause(false);
        Tovera::UI::UiManagerExtensions::OpenGenericPopup(
            uiManager(),
            Tovera::UI::GenericPopupWindowSettings::Info(NoHintsPopupId, "game.no_hints.title", "game.no_hints.subtitle"));
        if (analytics) analytics->LogHintClick(model->levelConfig, model->levelData, false);
        return;
    }
    if (analytics) analytics->LogHintClick(model->levelConfig, model->levelData, true);

    if (model->levelData.hints <= 0) {
        // The player is asked before a video: Cancel leaves the game as it was.
        Pause(false);
        Tovera::UI::PopupWindowBaseSettings offer;
        offer.OnClose = Guarded([this](Tovera::UI::DialogResult answer) {
            if (answer == Tovera::UI::DialogResult::Ok) ShowHintVideo();
            else UnPause();
        });
        uiManager().Open<UI::Windows::HintOfferPopupController, Tovera::UI::PopupWindowBaseSettings>(offer, true);
        return;
    }

    // A hint neither marks the field as changed nor saves the time by itself.
    _applyingHint = true;
    model->ApplyHint();
    _applyingHint = false;
    ShowHintReason();
    model->ConsumeHint();
    if (!_fieldController->CheckWin()) Save(SaveMode::ProgressAndTime);
    Vibrate();
}

void GameWindowController::ShowHintVideo() {
    ShowRewarded(services(), true, "get_hint", Guarded([this](bool watched) {
                     UnPause();
                     auto* m = FieldModel();
                     if (!watched || !m) return;
                     m->AddHints(1);
                     Save(SaveMode::ProgressAndTime);
                     if (auto* a = services().analytics) a->LogHintReceived(m->levelConfig, m->levelData);
                 }),
                 Guarded([this] {
                     // The game resumes once the player has read why no hint came.
                     Tovera::UI::UiManagerExtensions::OpenAdErrorPopup(uiManager(), Guarded([this] { UnPause(); }));
                 }));
}

// Every puzzle but the tutorial's can be passed on by its code.
void GameWindowController::ShowPuzzleCode() {
    auto* v = view();
    auto* model = FieldModel();
    _puzzleCode.clear();
    if (!_isTutorial && model) {
        try {
            const auto& level = model->levelConfig;
            _puzzleCode = Levels::PuzzleCode::Encode(level.width, level.height, level.fieldData);
        } catch (const Engine::ArgumentException&) {
        }
    }
    auto* localization = Localization::LocalizationProvider::Instance();
    if (!v) return;
    v->SetPuzzleCode(_puzzleCode.empty() || !localization
                         ? std::string()
                         : localization->Format("game.pause.code", {Localization::FmtParam(_puzzleCode)}));
}

void GameWindowController::ShowHintReason() {
    auto* v = view();
    auto* model = FieldModel();
    auto* localization = Localization::LocalizationProvider::Instance();
    if (!v || !model || !model->LastHint() || !localization) return;
    if (services().settings && !services().settings->HintReasons()) return;
    const auto reason = Hints::HintReason::Of(*model->LastHint(), model->levelConfig);
    if (!reason) return;
    v->ShowHintReason(localization->Format(reason->key, {Localization::FmtParam(reason->number)}));
}

void GameWindowController::Vibrate() {
    if (services().settings->Vibration()) Tovera::NativeUtils::NativeUtil::Application().Vibrate(VibrationMilliseconds);
}

void GameWindowController::HighlightHintButton() {
    if (auto* v = view()) v->HighlightHintButton();
}

void GameWindowController::StopHintButtonHighlight() {
    if (auto* v = view()) v->StopHintButtonHighlight();
}

// --- tutorial ----------------------------------------------------------------------------

void GameWindowController::InstallTutorial(TutorialHosting hosting) { InstalledTutorial() = std::move(hosting); }

std::optional<GameWindowSettings> GameWindowController::TutorialSettings() {
    const auto& hosting = InstalledTutorial();
    if (!hosting.level) return std::nullopt;
    return GameWindowSettings::GetTutorialLevel(hosting.level());
}

void GameWindowController::Show(bool push, bool animation, Callback animationFinished) {
    AWindowController::Show(push, animation, [this, push, done = std::move(animationFinished)] {
        if (done) done();
        if (push && _isTutorial && !_tutorial) OpenTutorial();
    });
}

void GameWindowController::OpenTutorial() {
    const auto& hosting = InstalledTutorial();
    if (!hosting.open || !_fieldController) return;
    _tutorial =
        hosting.open(*this, *_fieldController, Guarded([this] { uiManager().Back(WindowTransition::AnimateClosing); }), [this] {
            Tovera::UI::UiManagerExtensions::OpenGenericPopup(
                uiManager(), Tovera::UI::GenericPopupWindowSettings::Info(TutorialId, "game.tutorial_v2.skip_warning.title",
                                                                          "game.tutorial_v2.skip_warning.message"));
            return true;
        });
}

// --- winning -----------------------------------------------------------------------------

void GameWindowController::OnWin() {
    auto* model = FieldModel();
    if (!model || _won) return;
    UnSubscribe();
    model->StopTimeTracker();
    auto& tweens = Engine::Runtime::Current().GetTweens();
    if (_isTutorial) {
        if (_tutorial) _tutorial->Unsubscribe();
        // The player leaves with the tutorial's finish button once the popup is closed.
        _winDelay = tweens.DelayedCall(
            WinScreenDelay, Guarded([this] {
                if (_tutorial) _tutorial->Subscribe();
                // With the tutorial's overlay the player leaves by its finish button; a bare
                // tutorial level closes with the message.
                std::function<void(DialogResult)> onClose;
                if (!_tutorial) onClose = Guarded([this](DialogResult) { uiManager().Back(WindowTransition::AnimateClosing); });
                Tovera::UI::UiManagerExtensions::OpenGenericPopup(
                    uiManager(), Tovera::UI::GenericPopupWindowSettings::Info(TutorialId, "game.tutorial_v2.completed.title",
                                                                              "game.tutorial_v2.completed.message", onClose));
            }));
        return;
    }
    _won = true;
    const auto& handed = services();
    if (handed.statistics) handed.statistics->AddCompletedLevel(model->levelConfig, model->levelData);
    if (handed.saves) handed.saves->DeleteSave();
    _canSave = false;
    if (handed.analytics) handed.analytics->LogGameCompleted(model->levelConfig, model->levelData);
    _winDelay = tweens.DelayedCall(WinScreenDelay, Guarded([this] {
                                       const auto& now = services();
                                       if (now.ads) now.ads->HideBanner();
                                       if (now.rateUs && now.rateUs->CanShow()) {
                                           OpenWinScreen();
                                           return;
                                       }
                                       ShowInterstitial(now, false, "game_win", Guarded([this] { OpenWinScreen(); }));
                                   }),
                                   true);
}

void GameWindowController::OpenWinScreen() {
    auto* model = FieldModel();
    if (!model) return;
    WinScreenSettings settings;
    settings.Difficulty = model->levelConfig.difficulty;
    settings.ClicksCount = model->levelData.clickCount;
    settings.PlayTime = model->levelData.timePlayed;
    settings.OnBack = Guarded([this] { uiManager().Back(WindowTransition::AnimateClosing); });
    settings.OnNewGame =
        Guarded([this](bool restart, GameDifficulty difficulty) { OnNewGameFromWinScreen(restart, difficulty); });
    uiManager().Open<WinScreenController>(settings, WindowTransition::AnimateOpening);
}

void GameWindowController::OnNewGameFromWinScreen(bool restart, GameDifficulty difficulty) {
    if (restart) {
        auto* model = FieldModel();
        if (!model) return;
        Initialize(GameWindowSettings(StartedFromWinScreen, std::make_shared<Levels::LevelConfig>(model->levelConfig), true));
    } else if (difficulty != GameDifficulty::None) {
        Initialize(GameWindowSettings(StartedFromWinScreen, difficulty));
    }
}

// --- closing -----------------------------------------------------------------------------

void GameWindowController::Close(bool pop, bool animation, Callback animationFinished) {
    if (pop) {
        if (auto* ads = services().ads) ads->HideBanner();
        if (auto* model = FieldModel()) model->Dispose();
        if (_tutorial) _tutorial->Unsubscribe();
        SaveIfChanged();
        _canSave = false;
    }
    AWindowController::Close(pop, animation, std::move(animationFinished));
}

void GameWindowController::Dispose() {
    // Logged before the field controller lets the model go: the event reads the model.
    const auto& handed = services();
    if (auto* model = FieldModel(); model && !_isTutorial && !_won && handed.analytics)
        handed.analytics->LogGameQuit(model->levelConfig, model->levelData, false);
    if (_winDelay) _winDelay->Kill();
    _winDelay.reset();
    if (_tutorial) {
        _tutorial->BeforeExit();
        _tutorial.reset();
    }
    ReleaseFieldController();
    _focus.Reset();
    _zenMode.Reset();
    _systemPause.Reset();
    if (auto* crash = handed.crashReporter) crash->SetCustomKey(LevelConfigKey, "");
}

}  // namespace Game
