#pragma once

// The policy of one game, below the screen that shows it: which level is played (the
// rotation of a difficulty when none is given), what is saved and when, when a pause
// earns an advert, how a hint is paid for, and what a win does. The game screen's
// controller owns one session, hands it the field controller of each game and turns
// the session's events into views and windows; it never decides any of this itself.
//
//     Game::GameSession session([this]() -> const Game::GameServices& { return services<Game::GameServices>(); });
//     auto level = session.ChooseLevel(settings);        // before the view lays out the field
//     session.Start(std::move(fieldController));         // a new game is saved at once
//     _won = session.winScreenDue.Subscribe([this] { OpenWinScreen(); });
//
// Saving: a new game is saved whole before the first move (so the menu can offer it at
// once); while it is played, each report of the clock (about once a second) saves the
// time, with the field when a move was made since the last save; going to the
// background, leaving the game (Leave) and the application closing save at once what
// changed since. A save that fails is told through the notices and the game goes on from
// memory; the next save writes at least what the failed one should have. The tutorial
// saves nothing and logs nothing.
//
// The services are read from the source at each use (one that starts late, the crash
// reporter after consent, is seen by a game already under way); every one of them may
// be missing but the settings. Callbacks that come after the session has gone (an
// advert, the win's delay) do nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Sequence.h"
#include "gameplay/session/GameServices.h"
#include "gameplay/session/GameWindowSettings.h"
#include "levels/save/SaveMode.h"

namespace Game::Field {
class FieldController;
class FieldModel;
}  // namespace Game::Field

namespace Game {

class GameSession final {
public:
    using ServicesSource = std::function<const GameServices&()>;

    static constexpr float WinScreenDelay = 1.6f;
    // A pause at least this long (real time) earns an interstitial on continue.
    static constexpr double PauseAdSeconds = 60.0;
    static constexpr const char* LevelConfigKey = "level_config";

    // What a tap on the hint button came to.
    enum class HintOutcome {
        None,        // no game, paused, or won: nothing happened
        HintsOff,    // the puzzle has several solutions: no hint can be given
        NoHint,      // the solver finds none: the game is paused for the message
        OfferVideo,  // no hints left: the game is paused while the player is asked
        Applied,     // a hint was applied and paid for
    };

    explicit GameSession(ServicesSource services);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Ends the game under way (its field controller goes) and takes the next one's
    // settings: the level they give, or one of their difficulty by the rotation (the
    // level joins the difficulty's excluded list; a difficulty played through starts
    // its list again). Sets the crash reporter's "level_config" key. Returns the level.
    // "Can't get level config" (InvalidOperationException) when no level can be chosen.
    std::shared_ptr<const Levels::LevelConfig> ChooseLevel(const GameWindowSettings& settings);
    // Starts the chosen level on the field controller (the tutorial's own for the
    // tutorial level): the saved play state continued, or a new game with the free hints
    // the player's wins allow, saved whole at once; logs the start or the continue.
    void Start(std::unique_ptr<Field::FieldController> field);

    // The window showing the game has become the active one: the banner shows (not in
    // the tutorial) and the clock runs unless the game is paused or won.
    void Activate();
    // The player leaves the game (its window closes): the banner goes, the model is
    // let go and what changed since the last save is saved; nothing is saved after.
    void Leave();
    // Ends the session: a game neither won nor the tutorial is logged as quit, pending
    // waits end, the field controller goes and the crash key is cleared.
    void Dispose();

    // Pauses the field (clock stopped, numbers hidden); startAdTimer starts the minute
    // that earns an advert on continue, otherwise the timer is cleared.
    void Pause(bool startAdTimer);
    // Continues, after an interstitial when the pause lasted a minute or more.
    void Continue();
    // Continues at once, without an advert.
    void UnPause();
    bool Paused() const;

    HintOutcome RequestHint();
    // The rewarded video for one more hint, once the player accepted: a watched video
    // adds a hint (saved and logged; the hint itself waits for the next tap), and the
    // game continues; onFailed is called instead when no video could be shown, and the
    // game stays paused until the caller continues it.
    void WatchHintVideo(std::function<void()> onFailed);

    // The pause screen's restart: the game is logged as dropped and counted as started,
    // an interstitial may show, then startAgain gets the settings of the same level from
    // its start (restarted, startedFrom as given).
    void Restart(const std::string& startedFrom, std::function<void(const GameWindowSettings&)> startAgain);
    // A new game asked for over the one under way (Ctrl+N, after the player agreed to
    // lose it): the game is logged as dropped and counted as started, as a restart
    // records it, then start gets the settings of a new level of the difficulty.
    void ReplaceWithNewGame(const std::string& startedFrom, Levels::GameDifficulty difficulty,
                            const std::function<void(const GameWindowSettings&)>& start);
    // The settings of the game the win screen's new-game button asks for: the same level
    // again, or a level of the difficulty; none for neither.
    std::optional<GameWindowSettings> NextGame(bool restart, Levels::GameDifficulty difficulty) const;

    // The game under way; null before Start and after Dispose.
    Field::FieldController* FieldController() const { return _field.get(); }
    Field::FieldModel* Model() const;
    const GameWindowSettings& Settings() const { return _settings; }
    bool IsTutorial() const { return _isTutorial; }
    // An imported puzzle with several solutions: no hint could say which one a cell is of.
    bool HintsOff() const { return _hintsOff; }
    bool CanSave() const { return _canSave; }
    bool Won() const { return _won; }
    // The pending 1.6 s wait after a win, for tests and the tutorial.
    const Engine::SequencePtr& WinDelay() const { return _winDelay; }

    // The pause screen shows (true) or goes (false).
    Engine::Event<bool> pausedChanged;
    // A hint was applied, before it is paid for: the screen says why it is right.
    Engine::Event<> hintApplied;
    // What the hint just applied cost: the seconds added to the clock and the clicks added
    // to the count, so the screen can say so where they show.
    Engine::Event<float, int> hintPaid;
    // The field was solved: input stops now; the record, the deleted save and the log
    // follow.
    Engine::Event<> won;
    // 1.6 s after the win (and an interstitial when one is due outside the tutorial):
    // the win screen, or the tutorial's closing message, is due.
    Engine::Event<> winScreenDue;

private:
    const GameServices& Services() const { return _services(); }
    void Release();
    void ListenToModel();
    void Save(Levels::SaveMode mode);
    void SaveIfChanged();
    void OnPlayingTimeChanged();
    void OnApplicationFocus(bool hasFocus);
    void OnWin();
    // Records what a win still owes (its statistics row, the deleted save); a failure is
    // told and left for the next call. True when nothing is owed any more.
    bool RecordWin();
    void ShowInterstitial(bool wait, const char* placement, std::function<void()> onFinished);
    template <class F>
    auto Guarded(F fn) const {
        return [alive = std::weak_ptr<const char>(_lifetime), fn = std::move(fn)](auto&&... args) mutable {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    ServicesSource _services;
    GameWindowSettings _settings;
    bool _isTutorial = false;
    bool _hintsOff = false;
    std::unique_ptr<Field::FieldController> _field;
    bool _canSave = false;
    std::optional<double> _pausedSince;
    bool _fieldChanged = false;
    bool _timeChanged = false;
    // The mode a failed save needed, until a save succeeds.
    std::optional<Levels::SaveMode> _unsavedMode;
    bool _won = false;
    // What the win could not yet record (a full disk): retried at the win screen and when
    // the session ends.
    bool _winToCount = false;
    bool _saveToDelete = false;
    Engine::SequencePtr _winDelay;
    // A hint's own changes neither mark the field as changed nor save the time.
    bool _applyingHint = false;
    std::vector<Engine::Subscription> _modelListeners;
    Engine::Subscription _focus;
    Engine::Subscription _systemPause;
    std::shared_ptr<const char> _lifetime = std::make_shared<const char>('\0');
};

}  // namespace Game
