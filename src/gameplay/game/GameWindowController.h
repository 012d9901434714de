#pragma once

// Runs one game on the game screen, from choosing the level to the win screen: it sets
// up the field model and field controller, keeps the status bar and the hint counter up
// to date, handles pause, undo, hints (a rewarded video for an extra one), back and the
// exit popup, saves the unfinished game while it is played (a new game at once, then at
// the clock's reports when something changed), records the win and, 1.6 s after it
// (and an interstitial), opens the win screen, whose new game plays on in this window.
// With a TutorialLevelConfig the game is the tutorial: nothing is saved or logged,
// undo does nothing and back leaves without asking.
//
//     uiManager.Open<Game::GameWindowController>(Game::GameWindowSettings("menu", GameDifficulty::Medium));
//
// The services come from the registry (App::ApplicationInitializer): level source, save
// store, statistics, analytics, settings, field view settings and hint settings; the ads,
// loading screen and crash reporter from InstallPlatform.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "gameplay/game/GameSessionPlatform.h"
#include "gameplay/game/GameWindowSettings.h"
#include "gameplay/game/GameWindowView.h"
#include "levels/save/SaveMode.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/windows/AWindowController.h"

namespace Analytics {
class IQuendaAnalytics;
}
namespace Game::Field {
class FieldController;
class FieldModel;
class FieldViewSettingsSO;
}  // namespace Game::Field
namespace Game::Hints {
class HintConfigProvider;
}
namespace Game::Levels {
class ILevelProvider;
class ISaveManager;
}  // namespace Game::Levels
namespace Statistics {
class IStatisticsManager;
}
namespace UI::Windows {
class SettingsProvider;
}

namespace Game {

class StatusBarController;

class GameWindowController final : public Tovera::UI::WindowBase::AWindowController<GameWindowView>,
                                   public Tovera::UI::Interfaces::IConfigurableWindow<GameWindowSettings> {
public:
    static constexpr const char* Id = "game";
    static constexpr const char* TutorialId = "game_tutorial";
    static constexpr const char* NoHintsPopupId = "game_no_hints_popup";
    static constexpr const char* StartedFromWinScreen = "win_screen";
    static constexpr float WinScreenDelay = 1.6f;
    // A pause at least this long (real time) earns an interstitial on continue.
    static constexpr double PauseAdSeconds = 60.0;

    GameWindowController();
    ~GameWindowController() override;

    static void InstallPlatform(const GameSessionPlatform& platform);
    static const GameSessionPlatform& Platform();

    std::string WindowId() const override { return _isTutorial ? TutorialId : Id; }

    using AWindowController::Initialize;
    // "Can't get level config" (InvalidOperationException) when no level can be chosen.
    void Initialize(const GameWindowSettings& settings) override;
    void Close(bool pop, bool animation = true, Callback animationFinished = {}) override;
    void Dispose() override;

    void HighlightHintButton();
    void StopHintButtonHighlight();

    // The model of the game under way; null before Initialize and after Dispose.
    Field::FieldModel* FieldModel() const;
    bool IsTutorial() const { return _isTutorial; }
    bool CanSave() const { return _canSave; }
    bool Paused() const;
    // The pending 1.6 s wait after a win, for tests and the tutorial.
    const Engine::SequencePtr& WinDelay() const { return _winDelay; }

protected:
    void OnInitialize() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;
    void OnEscape() override;

private:
    struct Services;

    void SetUp(bool isNewGame);
    void ReleaseFieldController();
    void ListenToModel();
    void StopListeningToModel();
    void Save(Levels::SaveMode mode);
    void SaveIfChanged();
    void OnPlayingTimeChanged();
    void Pause(bool startAdTimer);
    void UnPause();
    void Vibrate();
    void OnWin();
    void OpenWinScreen();
    void OnNewGameFromWinScreen(bool restart, Levels::GameDifficulty difficulty);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

    void ViewOnBackPressed();
    void ViewOnPauseClick();
    void ViewOnContinueClick();
    void ViewOnUndoClick();
    void ViewOnHintClick();

    std::unique_ptr<Services> _services;
    bool _isTutorial = false;
    std::unique_ptr<Field::FieldController> _fieldController;
    std::unique_ptr<StatusBarController> _statusBar;
    bool _canSave = false;
    std::optional<double> _pausedSince;
    bool _fieldChanged = false;
    bool _timeChanged = false;

    GameWindowSettings _settings;
    bool _won = false;
    Engine::SequencePtr _winDelay;
    Engine::EventHandle _cellChangedHandle = 0, _winHandle = 0, _statusTimeHandle = 0, _timeHandle = 0, _clicksHandle = 0, _hintsHandle = 0;
    Engine::EventHandle _backHandle = 0, _pauseHandle = 0, _continueHandle = 0, _undoHandle = 0, _hintHandle = 0;
    Engine::EventHandle _focusHandle = 0, _systemPauseHandle = 0;
    // Lets late callbacks (adverts, popups, delays) see that this window is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace Game
