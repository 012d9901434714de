#pragma once

// Runs one game on the game screen, from choosing the level to the win screen: it sets
// up the field model and field controller, keeps the status bar and the hint counter up
// to date, handles pause, undo, hints (a rewarded video for an extra one), back and the
// exit popup, saves the unfinished game while it is played (a new game at once, then at
// the clock's reports when something changed), records the win and, 1.6 s after it
// (and an interstitial), opens the win screen, whose new game plays on in this window.
// On the desktop the keyboard plays too (arrows or WASD move the field's cursor, Space
// or Enter taps, G or a period keeps, Shift+Space shades and surrounds, Ctrl+Z or
// Backspace undoes, Ctrl+Y or Ctrl+Shift+Z redoes, H asks for a hint, P pauses and
// continues), and the pause screen can restart the puzzle after asking. While paused,
// nothing but continuing, restarting and leaving changes the game.
// With a TutorialLevelConfig the game is the tutorial: nothing is saved or logged,
// undo does nothing and back leaves without asking.
//
//     uiManager.Open<Game::GameWindowController>(Game::GameWindowSettings("menu", GameDifficulty::Medium));
//
// The services are handed down (WindowServices): the settings (required), level source,
// save store, statistics, analytics, field view and hint settings (the packaged ones
// when missing), ads with the loading screen, the crash reporter that carries the
// "level_config" key, the rate-us flow and the application's focus and pause events.
// Without ads an interstitial flow goes straight on and a rewarded video fails (the
// ad-error popup opens); anything else missing is skipped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/tween/Sequence.h"
#include "levels/save/SaveMode.h"
#include "screens/game/GameWindowSettings.h"
#include "screens/game/GameWindowView.h"
#include "screens/game/TutorialHosting.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/windows/AWindowController.h"

namespace Game::Field {
class FieldController;
class FieldModel;
}  // namespace Game::Field

namespace Game {

class StatusBarController;

class GameWindowController final : public Tovera::UI::WindowBase::AWindowController<GameWindowView>,
                                   public Tovera::UI::Interfaces::IConfigurableWindow<GameWindowSettings> {
public:
    static constexpr const char* Id = "game";
    static constexpr const char* TutorialId = "game_tutorial";
    static constexpr const char* NoHintsPopupId = "game_no_hints_popup";
    static constexpr const char* RestartPopupId = "game_restart_popup";
    static constexpr const char* HintsOffPopupId = "game_hints_off_popup";
    static constexpr const char* StartedFromWinScreen = "win_screen";
    static constexpr float WinScreenDelay = 1.6f;
    // A pause at least this long (real time) earns an interstitial on continue.
    static constexpr double PauseAdSeconds = 60.0;

    GameWindowController();
    ~GameWindowController() override;

    // The tutorial's layer, installed at start-up (and by tests); without it a tutorial
    // level plays as a plain game.
    static void InstallTutorial(TutorialHosting hosting);
    // The settings that open the tutorial game; none while no tutorial is installed.
    static std::optional<GameWindowSettings> TutorialSettings();
    static constexpr float TutorialPanelHeight = 236.0f;  // the tutorial sets its own on opening

    std::string WindowId() const override { return _isTutorial ? TutorialId : Id; }

    using AWindowController::Initialize;
    // "Can't get level config" (InvalidOperationException) when no level can be chosen.
    void Initialize(const GameWindowSettings& settings) override;
    void Show(bool push, bool animation = true, Callback animationFinished = {}) override;
    void Close(bool pop, bool animation = true, Callback animationFinished = {}) override;
    ITutorialSession* Tutorial() const { return _tutorial.get(); }
    // The screen's view, for the tutorial that lays its overlay into it.
    GameWindowView* ScreenView() const { return view(); }
    void Dispose() override;

    void HighlightHintButton();
    void StopHintButtonHighlight();

    // The model of the game under way; null before Initialize and after Dispose.
    Field::FieldModel* FieldModel() const;
    bool IsTutorial() const { return _isTutorial; }
    bool CanSave() const { return _canSave; }
    // An imported puzzle with several solutions: no hint could say which one a cell is
    // of, so the hint button only says why there are none.
    bool HintsOff() const { return _hintsOff; }
    bool Paused() const;
    // The pending 1.6 s wait after a win, for tests and the tutorial.
    const Engine::SequencePtr& WinDelay() const { return _winDelay; }

protected:
    void OnInitialize() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;
    void OnEscape() override;

private:
    void SetUp(bool isNewGame);
    void ReleaseFieldController();
    void ListenToModel();
    void Save(Levels::SaveMode mode);
    void SaveIfChanged();
    void OnPlayingTimeChanged();
    void Pause(bool startAdTimer);
    void UnPause();
    void Vibrate();
    // The line that says why the hint just given is right, unless switched off.
    void ShowHintReason();
    // The pause screen's puzzle code.
    void ShowPuzzleCode();
    void OnWin();
    void OpenTutorial();
    void OpenWinScreen();
    void OnNewGameFromWinScreen(bool restart, Levels::GameDifficulty difficulty);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

    void ViewOnBackPressed();
    void ViewOnPauseClick();
    void ViewOnContinueClick();
    void ViewOnUndoClick();
    void ViewOnRedoClick();
    void ViewOnRestartClick();
    void Restart();
    void OnKey(Engine::KeyEventData& key);
    void RefreshHistoryButtons();
    void ViewOnHintClick();
    // Asks for the rewarded video of a hint, once the player accepted the offer.
    void ShowHintVideo();

    bool _isTutorial = false;
    bool _hintsOff = false;
    std::unique_ptr<ITutorialSession> _tutorial;
    std::unique_ptr<Field::FieldController> _fieldController;
    std::unique_ptr<StatusBarController> _statusBar;
    bool _canSave = false;
    std::optional<double> _pausedSince;
    bool _fieldChanged = false;
    bool _timeChanged = false;
    // The mode a failed save needed, until a save succeeds.
    std::optional<Levels::SaveMode> _unsavedMode;

    GameWindowSettings _settings;
    bool _won = false;
    Engine::SequencePtr _winDelay;
    // A hint's own changes neither mark the field as changed nor save the time.
    bool _applyingHint = false;
    std::string _puzzleCode;
    std::vector<Engine::Subscription> _modelListeners;
    Engine::Subscription _focus;
    Engine::Subscription _zenMode;
    Engine::Subscription _systemPause;
    bool _subscribed = false;
};

}  // namespace Game
