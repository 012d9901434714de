#pragma once

// The game screen's view controller: it shows the game that its Game::GameSession runs (the
// session chooses the level, saves, times pauses and adverts, pays for hints and runs the
// win; see gameplay/session/Game::GameSession.h) and turns the player's input into the
// session's and the field's calls. It keeps the status bar, the hint button, the undo
// and redo buttons, the pause screen and the puzzle code up to date, opens the exit,
// restart, hint and advert-error popups and, when the session says so, the win screen,
// whose new game plays on in this window. On the desktop the keyboard plays too (arrows
// or WASD move the field's cursor, Space or Enter taps, G or a period keeps, Shift+Space
// shades and surrounds, Ctrl+Z or Backspace undoes, Ctrl+Y or Ctrl+Shift+Z redoes, H asks
// for a hint, P pauses and continues), and the pause screen can restart the puzzle after
// asking. While paused, nothing but continuing, restarting and leaving changes the game.
// With a TutorialLevelConfig the game is the tutorial: nothing is saved or logged,
// undo does nothing and back leaves without asking.
//
//     uiManager.Open<UI::Windows::GameWindowController>(Game::GameWindowSettings("menu", GameDifficulty::Medium));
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
#include "gameplay/session/GameSession.h"
#include "gameplay/session/GameWindowSettings.h"
#include "screens/game/GameWindowView.h"
#include "screens/game/TutorialHosting.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/windows/AWindowController.h"

namespace Game::Field {
class FieldController;
class FieldModel;
}  // namespace Game::Field

namespace UI::Windows {

class StatusBarController;

class GameWindowController final : public Tovera::UI::WindowBase::AWindowController<GameWindowView>,
                                   public Tovera::UI::Interfaces::IConfigurableWindow<Game::GameWindowSettings> {
public:
    static constexpr const char* Id = "game";
    static constexpr const char* TutorialId = "game_tutorial";
    static constexpr const char* NoHintsPopupId = "game_no_hints_popup";
    static constexpr const char* RestartPopupId = "game_restart_popup";
    static constexpr const char* HintsOffPopupId = "game_hints_off_popup";
    static constexpr const char* HintsExplanationPopupId = "game_hints_explanation_popup";

    GameWindowController();
    ~GameWindowController() override;

    // The settings that open the tutorial game of hosting (the tutorial's layer, handed
    // down in UI::Windows::ScreenServices); none without one.
    static std::optional<Game::GameWindowSettings> TutorialSettings(const TutorialHosting* hosting);
    static constexpr float TutorialPanelHeight = 236.0f;  // the tutorial sets its own on opening

    std::string WindowId() const override { return IsTutorial() ? TutorialId : Id; }

    using AWindowController::Initialize;
    // "Can't get level config" (InvalidOperationException) when no level can be chosen.
    void Initialize(const Game::GameWindowSettings& settings) override;
    void Show(bool push, bool animation = true, Callback animationFinished = {}) override;
    void Close(bool pop, bool animation = true, Callback animationFinished = {}) override;
    ITutorialSession* Tutorial() const { return _tutorial.get(); }
    // The screen's view, for the tutorial that lays its overlay into it.
    GameWindowView* ScreenView() const { return view(); }
    void Dispose() override;

    void HighlightHintButton();
    void StopHintButtonHighlight();

    // The game's policy; null before the window is initialised.
    Game::GameSession* Session() const { return _session.get(); }
    // The model of the game under way; null before Initialize and after Dispose.
    Game::Field::FieldModel* FieldModel() const;
    bool IsTutorial() const { return _session && _session->IsTutorial(); }
    bool Paused() const { return _session && _session->Paused(); }

protected:
    void OnInitialize() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;
    void OnEscape() override;

private:
    void SetUp();
    void ListenToModel();
    void ShowPaused(bool paused);
    void Vibrate();
    // The line that says why the hint just given is right, unless switched off.
    void ShowHintReason();
    void ExplainHintsToANewPlayer();
    // The pause screen's puzzle code.
    void ShowPuzzleCode();
    void OnWon();
    void OnWinScreenDue();
    void OpenTutorial();
    void OpenWinScreen();

    void ViewOnBackPressed();
    void ViewOnUndoClick();
    void ViewOnRedoClick();
    void ViewOnRestartClick();
    void RestartNow();
    // The desktop's F1 and Ctrl+N over a game (see OnKey).
    void LeaveForTutorial();
    void AskForNewGame();
    void StartNewGame(Game::Levels::GameDifficulty difficulty);
    void OnKey(Engine::KeyEventData& key);
    void RefreshHistoryButtons();
    void ViewOnHintClick();

    // Declared first, so the listeners below go before it.
    std::unique_ptr<Game::GameSession> _session;
    std::unique_ptr<ITutorialSession> _tutorial;
    std::unique_ptr<StatusBarController> _statusBar;
    std::string _puzzleCode;
    std::vector<Engine::Subscription> _modelListeners;
    std::vector<Engine::Subscription> _sessionListeners;
    Engine::Subscription _zenMode;
    bool _subscribed = false;
};

}  // namespace UI::Windows
