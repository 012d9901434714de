#include "screens/game/GameWindowController.h"
#include "screens/ScreenServices.h"

#include <vector>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/SettingsProvider.h"
#include "engine/core/Exceptions.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldController.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/field/FieldViewSettingsSO.h"
#include "localization/LocalizationManager.h"
#include "puzzle/hints/HintReason.h"
#include "puzzle/records/PuzzleCode.h"
#include "screens/difficulty/DifficultySelectorWindowController.h"
#include "screens/game/StatusBarController.h"
#include "screens/menu/UnfinishedGameQuestion.h"
#include "screens/win/WinScreenController.h"
#include "services/native/NativeUtil.h"
#include "ui/framework/popups/ExitPopupWindowController.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/HintOfferPopupController.h"
#include "ui/framework/popups/UiManagerExtensions.h"
#include "ui/widgets/CounterButton.h"

namespace UI::Windows {

using Game::Levels::GameDifficulty;
using Tovera::UI::DialogResult;
using Tovera::UI::Interfaces::WindowTransition;

namespace {

// The tutorial's layer as start-up hands it down; without it, nothing to host.
const TutorialHosting& HandedTutorial(const UI::Windows::ScreenServices& services) {
    static const TutorialHosting none;
    return services.tutorial ? *services.tutorial : none;
}

constexpr int VibrationMilliseconds = 30;

const Game::Field::FieldView::Settings& ViewSettings(const Game::GameServices& services) {
    if (services.fieldViewSettings) return services.fieldViewSettings->settings;
    static const Game::Field::FieldView::Settings packaged = Game::Field::FieldViewSettingsSO::FromResource().settings;
    return packaged;
}

}  // namespace

GameWindowController::GameWindowController() = default;

GameWindowController::~GameWindowController() = default;

Game::Field::FieldModel* GameWindowController::FieldModel() const { return _session ? _session->Model() : nullptr; }

void GameWindowController::OnInitialize() {
    _session =
        std::make_unique<Game::GameSession>([this]() -> const Game::GameServices& { return services<Game::GameServices>(); });
    const auto& handed = services();
    if (handed.anyGameStartedThisSession) *handed.anyGameStartedThisSession = true;
    auto* v = view();
    _statusBar = std::make_unique<StatusBarController>(*v->statusBarView());
    v->fieldView()->SetServices(handed.settings, handed.themes);
    // Switched in the options while this game is open.
    _zenMode = handed.settings->ZenModeChanged.Subscribe(Guarded([this](bool zen) {
        if (auto* v = view()) v->SetStatusBarVisible(!IsTutorial() && !zen);
    }));
    _sessionListeners.push_back(_session->pausedChanged.Subscribe([this](bool paused) { ShowPaused(paused); }));
    _sessionListeners.push_back(_session->hintApplied.Subscribe([this] { ShowHintReason(); }));
    _sessionListeners.push_back(_session->hintPaid.Subscribe([this](float seconds, int clicks) {
        if (auto* v = view(); v && v->statusBarView()) v->statusBarView()->ShowHintCost(seconds, clicks);
    }));
    _sessionListeners.push_back(_session->won.Subscribe([this] { OnWon(); }));
    _sessionListeners.push_back(_session->winScreenDue.Subscribe([this] { OnWinScreenDue(); }));
}

void GameWindowController::Initialize(const Game::GameWindowSettings& settings) {
    auto* v = view();
    if (!v) throw Engine::InvalidOperationException("The game screen's view is gone: open the window through a UiManager");
    _modelListeners.clear();
    const auto config = _session->ChooseLevel(settings);
    const auto& handed = services<Game::GameServices>();
    const auto& hosting = HandedTutorial(services<UI::Windows::ScreenServices>());
    std::unique_ptr<Game::Field::FieldController> field;
    if (IsTutorial() && hosting.createFieldController)
        field = hosting.createFieldController(*v->fieldView(), ViewSettings(handed), *handed.settings);
    else field = std::make_unique<Game::Field::FieldController>(*v->fieldView(), ViewSettings(handed), *handed.settings);
    v->SetTopReserve(IsTutorial() ? TutorialPanelHeight : 0.0f);
    v->SetFieldShape(config->width, config->height);
    // Laid out before the model starts, so the field can size itself.
    v->PrepareFieldLayout();
    _session->Start(std::move(field));
    SetUp();
}

void GameWindowController::SetUp() {
    auto* v = view();
    auto& model = *FieldModel();
    const bool tutorial = IsTutorial();
    ListenToModel();
    v->HintButtonView()->SetCounterEnabled(!tutorial && !_session->HintsOff());
    v->SetStatusBarVisible(!tutorial && !services().settings->ZenMode());
    v->SetBannerAvailable(!tutorial);
    ShowPuzzleCode();
    _statusBar->SetDifficulty(model.levelConfig.difficulty);
    _statusBar->SetTimePlayed(model.levelData.timePlayed);
    _statusBar->SetClicksCount(model.levelData.clickCount);
    v->HintButtonView()->SetCounterValue(model.levelData.hints);
    v->SetPausedScreenActive(false);
    RefreshHistoryButtons();
    // Said for as long as the game lasts: the player may look for a hint at any time.
    auto* localization = services().localization;
    if (_session->HintsOff() && localization) v->ShowLastingNotice(localization->GetText("game.hints_off.notice"));
    else v->HideHintReason();
}

void GameWindowController::ListenToModel() {
    auto& model = *FieldModel();
    _modelListeners.clear();
    _modelListeners.push_back(model.playingTimeChanged.Subscribe([this](float seconds) { _statusBar->SetTimePlayed(seconds); }));
    _modelListeners.push_back(model.clicksCountChanged.Subscribe([this](int clicks) { _statusBar->SetClicksCount(clicks); }));
    _modelListeners.push_back(model.historyChanged.Subscribe([this] { RefreshHistoryButtons(); }));
    if (!IsTutorial())
        _modelListeners.push_back(model.hintsCountChanged.Subscribe([this](int hints) {
            if (auto* v = view()) v->HintButtonView()->SetCounterValue(hints);
        }));
}

void GameWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    _session->Activate();
    WhileSubscribed(v->onBackPressed, [this] { ViewOnBackPressed(); });
    WhileSubscribed(v->pauseClick, [this] { _session->Pause(true); });
    WhileSubscribed(v->continueClick, [this] { _session->Continue(); });
    WhileSubscribed(v->undoClick, [this] { ViewOnUndoClick(); });
    WhileSubscribed(v->hintClick, [this] { ViewOnHintClick(); });
    WhileSubscribed(v->redoClick, [this] { ViewOnRedoClick(); });
    WhileSubscribed(v->restartClick, [this] { ViewOnRestartClick(); });
    WhileSubscribed(v->copyCodeClick, [this] {
        if (_puzzleCode.empty()) return;
        // A phone's share sheet is its own answer; a copy is told on the card.
        const auto handed = Engine::Platform::ShareText(_puzzleCode);
        if (handed == Engine::Platform::Shared::OnSheet) return;
        if (auto* screen = view()) screen->ShowCopied(handed == Engine::Platform::Shared::Copied);
    });
    if (auto* events = Engine::EventSystem::CurrentOrNull())
        WhileSubscribed(events->KeyPressed, [this](Engine::KeyEventData& key) { OnKey(key); });
    _subscribed = true;
}

void GameWindowController::OnUnSubscribe() { _subscribed = false; }

void GameWindowController::ShowPaused(bool paused) {
    if (auto* v = view()) {
        v->SetPausedScreenActive(paused);
        v->SetPauseButtonVisible(!paused);
    }
}

// --- buttons -----------------------------------------------------------------------------

void GameWindowController::OnEscape() { ViewOnBackPressed(); }

void GameWindowController::ViewOnBackPressed() {
    if (IsTutorial()) {
        uiManager().Back(WindowTransition::AnimateClosing);
        return;
    }
    _session->Pause(true);
    Tovera::UI::PopupWindowBaseSettings popup;
    popup.OnClose = Guarded([this](DialogResult result) {
        if (result == DialogResult::Ok) uiManager().Back(WindowTransition::AnimateClosing);
    });
    uiManager().Open<Tovera::UI::ExitPopupWindowController>(popup, true, WindowTransition::AnimateOpening);
}

void GameWindowController::ViewOnUndoClick() {
    auto* model = FieldModel();
    // The hidden field of a paused game cannot be played, undone included.
    if (IsTutorial() || !model || Paused()) return;
    if (model->Undo()) {
        _session->FieldController()->CheckWin();
        Vibrate();
    }
}

void GameWindowController::ViewOnRedoClick() {
    auto* model = FieldModel();
    if (IsTutorial() || !model || Paused()) return;
    if (model->Redo()) {
        _session->FieldController()->CheckWin();
        Vibrate();
    }
}

void GameWindowController::ViewOnRestartClick() {
    if (IsTutorial() || !FieldModel()) return;
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(
        uiManager(), Tovera::UI::GenericPopupWindowSettings(
                         RestartPopupId, "game.restart.title", "game.restart.message", "game.restart.button_ok",
                         Tovera::UI::GenericPopupWindowSettings::DefaultCancelButtonKey,
                         Tovera::UI::PopupWindowViewBase::PopupButtons::Both, Guarded([this](DialogResult result) {
                             if (result == DialogResult::Ok) RestartNow();
                         })));
}

void GameWindowController::RestartNow() {
    _session->Restart(Id, Guarded([this](const Game::GameWindowSettings& again) {
                          Initialize(again);
                          // A window that is already the active one starts the new clock itself.
                          if (_subscribed) FieldModel()->StartTimeTracker();
                      }));
}

// F1 is the rules: the tutorial teaches them. It needs this window's view, so the game
// is left first (saved, as leaving always saves it) and the menu's Continue brings it back.
void GameWindowController::LeaveForTutorial() {
    auto tutorial = TutorialSettings(services<UI::Windows::ScreenServices>().tutorial);
    if (!tutorial) return;
    auto& windows = uiManager();
    windows.Back(WindowTransition::AnimateClosing, [&windows, settings = *tutorial] {
        windows.Open<GameWindowController>(settings, WindowTransition::AnimateOpening);
    });
}

// Ctrl+N is a new game, as from the menu: the difficulty sheet over the paused game
// (with the restart of this level), then, for another level, the question whether to
// lose this one. Dismissing either leaves the game paused, as the exit question does.
void GameWindowController::AskForNewGame() {
    if (!FieldModel()) return;
    _session->Pause(true);
    UI::Windows::DifficultySelectorWindowSettings sheet;
    sheet.CanRestart = true;
    sheet.OnClose = Guarded([this](bool restart, GameDifficulty difficulty) {
        if (restart) {
            RestartNow();
            return;
        }
        if (difficulty == GameDifficulty::None) return;
        auto* saves = services().saves;
        if (!saves) {
            StartNewGame(difficulty);
            return;
        }
        UI::Windows::UnfinishedGameQuestion::Ask(uiManager(), *saves, Guarded([this, difficulty] { StartNewGame(difficulty); }));
    });
    uiManager().Open<UI::Windows::DifficultySelectorWindowController>(sheet, true, WindowTransition::AnimateOpening);
}

void GameWindowController::StartNewGame(GameDifficulty difficulty) {
    _session->ReplaceWithNewGame(Id, difficulty, [this](const Game::GameWindowSettings& next) {
        Initialize(next);
        if (_subscribed) FieldModel()->StartTimeTracker();
    });
}

void GameWindowController::OnKey(Engine::KeyEventData& key) {
    using Engine::Key;
    auto* model = FieldModel();
    auto* v = view();
    auto* field = _session ? _session->FieldController() : nullptr;
    if (!model || !v || _session->Won() || !field) return;
    const Engine::KeyModifiers m = key.modifiers;
    const bool plain = !m.ctrl && !m.alt;
    // The menu's F1 and Ctrl+N work here too, but not in the tutorial: it is the rules
    // already, and it is left by its own way out (the skip warning), not for a game.
    const bool help = key.key == Key::F1 && m.None();
    const bool newGame = key.key == Key::N && m.ctrl && !m.alt && !m.shift;
    if (help || newGame) {
        key.Use();
        if (IsTutorial()) return;
        if (help) LeaveForTutorial();
        else AskForNewGame();
        return;
    }
    if (key.key == Key::P && plain) {
        key.Use();
        if (Paused()) {
            if (v->PausedScreenActive()) _session->Continue();
        } else if (v->pauseButtonVisible()) {
            _session->Pause(true);
        }
        return;
    }
    int dx = 0, dy = 0;
    std::optional<Game::Field::FieldStroke> cellAction;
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
            cellAction = m.shift ? Game::Field::FieldStroke::LongPress : Game::Field::FieldStroke::Tap;
            break;
        case Key::Enter:
            cellAction = Game::Field::FieldStroke::Tap;
            break;
        case Key::G:
        case Key::Period:
            cellAction = Game::Field::FieldStroke::MarkGray;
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
    auto* fieldView = v->fieldView();
    if (moves) {
        if (events) events->SetFocusVisible(false);
        fieldView->MoveCursor(dx, dy);
        return;
    }
    if (cellAction) {
        if (*cellAction == Game::Field::FieldStroke::LongPress && !(services().settings && services().settings->LongTapMarking()))
            return;
        fieldView->MoveCursor(0, 0);
        field->PlayCell(fieldView->CursorIndex(), *cellAction);
        return;
    }
    (this->*command)();
}

void GameWindowController::RefreshHistoryButtons() {
    auto* v = view();
    auto* model = FieldModel();
    if (!v || !model) return;
    // The tutorial has no undo: its buttons say so.
    v->SetHistoryButtons(!IsTutorial() && model->CanUndo(), !IsTutorial() && model->CanRedo());
}

void GameWindowController::ViewOnHintClick() {
    if (IsTutorial()) {
        if (_tutorial) _tutorial->ShowHint();
        return;
    }
    switch (_session->RequestHint()) {
        case Game::GameSession::HintOutcome::None:
            return;
        case Game::GameSession::HintOutcome::HintsOff:
            Tovera::UI::UiManagerExtensions::OpenGenericPopup(
                uiManager(),
                Tovera::UI::GenericPopupWindowSettings::Info(HintsOffPopupId, "game.hints_off.title", "game.hints_off.message"));
            return;
        case Game::GameSession::HintOutcome::NoHint:
            Tovera::UI::UiManagerExtensions::OpenGenericPopup(
                uiManager(),
                Tovera::UI::GenericPopupWindowSettings::Info(NoHintsPopupId, "game.no_hints.title", "game.no_hints.subtitle"));
            return;
        case Game::GameSession::HintOutcome::OfferVideo: {
            // Cancel leaves the game as it was; a video that cannot be shown is told, and
            // the game resumes once the player has read why no hint came.
            Tovera::UI::PopupWindowBaseSettings offer;
            offer.OnClose = Guarded([this](DialogResult answer) {
                if (answer != DialogResult::Ok) {
                    _session->UnPause();
                    return;
                }
                _session->WatchHintVideo(Guarded([this] {
                    Tovera::UI::UiManagerExtensions::OpenAdErrorPopup(uiManager(), Guarded([this] { _session->UnPause(); }));
                }));
            });
            uiManager().Open<Tovera::UI::HintOfferPopupController, Tovera::UI::PopupWindowBaseSettings>(offer, true);
            return;
        }
        case Game::GameSession::HintOutcome::Applied:
            Vibrate();
            ExplainHintsToANewPlayer();
            return;
    }
}

// Every puzzle but the tutorial's can be passed on by its code.
void GameWindowController::ShowPuzzleCode() {
    auto* v = view();
    auto* model = FieldModel();
    _puzzleCode.clear();
    if (!IsTutorial() && model) {
        try {
            const auto& level = model->levelConfig;
            _puzzleCode = Game::Levels::PuzzleCode::Encode(level.width, level.height, level.fieldData);
        } catch (const Engine::ArgumentException&) {
        }
    }
    auto* localization = services().localization;
    if (!v) return;
    v->SetPuzzleCode(_puzzleCode.empty() || !localization
                         ? std::string()
                         : localization->Format("game.pause.code", {Localization::FmtParam(_puzzleCode)}));
}

void GameWindowController::ShowHintReason() {
    auto* v = view();
    auto* model = FieldModel();
    auto* localization = services().localization;
    if (!v || !model || !model->LastHint() || !localization) return;
    if (services().settings && !services().settings->HintReasons()) return;
    const auto reason = Game::Hints::HintReason::Of(*model->LastHint(), model->levelConfig);
    if (!reason) return;
    v->ShowHintReason(localization->Format(reason->key, {Localization::FmtParam(reason->number)}));
}

void GameWindowController::Vibrate() {
    auto* native = services().native;
    if (native && services().settings->Vibration()) native->Application().Vibrate(VibrationMilliseconds);
}

void GameWindowController::HighlightHintButton() {
    if (auto* v = view()) v->HighlightHintButton();
}

// A new player learns what a hint costs the moment the first is paid, and how to get more
// the moment the free ones run out (a later time, if that was the first); each once.
void GameWindowController::ExplainHintsToANewPlayer() {
    auto* prefs = services().prefs;
    if (!prefs) return;
    const char* title = nullptr;
    const char* message = nullptr;
    if (prefs->HintsExplanationDue()) {
        prefs->SetHintsExplanationDue(false);
        title = "main_menu.on_update.hints_explanation.title";
        message = "main_menu.on_update.hints_explanation.message";
    } else if (auto* model = FieldModel(); model && model->levelData.hints == 0 && prefs->HintsExplanation2Due()) {
        prefs->SetHintsExplanation2Due(false);
        title = "main_menu.on_update.hints_explanation_2.title";
        message = "main_menu.on_update.hints_explanation_2.message";
    }
    if (!title) return;
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(
        uiManager(), Tovera::UI::GenericPopupWindowSettings::Info(HintsExplanationPopupId, title, message));
}

void GameWindowController::StopHintButtonHighlight() {
    if (auto* v = view()) v->StopHintButtonHighlight();
}

// --- tutorial ----------------------------------------------------------------------------

std::optional<Game::GameWindowSettings> GameWindowController::TutorialSettings(const TutorialHosting* hosting) {
    if (!hosting || !hosting->level) return std::nullopt;
    return Game::GameWindowSettings::GetTutorialLevel(hosting->level());
}

void GameWindowController::Show(bool push, bool animation, Callback animationFinished) {
    AWindowController::Show(push, animation, [this, push, done = std::move(animationFinished)] {
        if (done) done();
        if (push && IsTutorial() && !_tutorial) OpenTutorial();
    });
}

void GameWindowController::OpenTutorial() {
    const auto& hosting = HandedTutorial(services<UI::Windows::ScreenServices>());
    auto* field = _session ? _session->FieldController() : nullptr;
    if (!hosting.open || !field) return;
    _tutorial = hosting.open(*this, *field, Guarded([this] { uiManager().Back(WindowTransition::AnimateClosing); }),
                             [this](std::function<void()> skip) {
                                 // Keep learning is the answer it leads to, the back key's and a
                                 // tap outside it.
                                 Tovera::UI::GenericPopupWindowSettings warning(
                                     TutorialId, "game.tutorial_v2.skip_warning.title", "game.tutorial_v2.skip_warning.message",
                                     "game.tutorial_v2.skip_warning.button_skip", "game.tutorial_v2.skip_warning.button_keep",
                                     Tovera::UI::PopupWindowViewBase::PopupButtons::Both,
                                     [skip = std::move(skip)](Tovera::UI::DialogResult result) {
                                         if (result == Tovera::UI::DialogResult::Ok && skip) skip();
                                     });
                                 warning.CancelIsDefault = true;
                                 warning.OutsideTapCancels = true;
                                 Tovera::UI::UiManagerExtensions::OpenGenericPopup(uiManager(), warning);
                                 return true;
                             });
}

// --- winning -----------------------------------------------------------------------------

// Nothing on the screen reacts from the win on; the session records it.
void GameWindowController::OnWon() {
    UnSubscribe();
    if (IsTutorial() && _tutorial) _tutorial->Unsubscribe();
}

void GameWindowController::OnWinScreenDue() {
    if (!IsTutorial()) {
        OpenWinScreen();
        return;
    }
    if (_tutorial) _tutorial->Subscribe();
    // With the tutorial's overlay the player leaves by its finish button; a bare tutorial
    // level closes with the message.
    std::function<void(DialogResult)> onClose;
    if (!_tutorial) onClose = Guarded([this](DialogResult) { uiManager().Back(WindowTransition::AnimateClosing); });
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(
        uiManager(), Tovera::UI::GenericPopupWindowSettings::Info(TutorialId, "game.tutorial_v2.completed.title",
                                                                  "game.tutorial_v2.completed.message", onClose));
}

void GameWindowController::OpenWinScreen() {
    auto* model = FieldModel();
    if (!model) return;
    WinScreenSettings settings;
    settings.Difficulty = model->levelConfig.difficulty;
    settings.ClicksCount = model->levelData.clickCount;
    settings.PlayTime = model->levelData.timePlayed;
    settings.OnBack = Guarded([this] { uiManager().Back(WindowTransition::AnimateClosing); });
    settings.OnNewGame = Guarded([this](bool restart, GameDifficulty difficulty) {
        if (auto next = _session->NextGame(restart, difficulty)) Initialize(*next);
    });
    uiManager().Open<WinScreenController>(settings, WindowTransition::AnimateOpening);
}

// --- closing -----------------------------------------------------------------------------

void GameWindowController::Close(bool pop, bool animation, Callback animationFinished) {
    if (pop) {
        if (_tutorial) _tutorial->Unsubscribe();
        _session->Leave();
    }
    AWindowController::Close(pop, animation, std::move(animationFinished));
}

void GameWindowController::Dispose() {
    if (_tutorial) {
        _tutorial->BeforeExit();
        _tutorial.reset();
    }
    _modelListeners.clear();
    if (_session) _session->Dispose();
    _zenMode.Reset();
}

}  // namespace UI::Windows
