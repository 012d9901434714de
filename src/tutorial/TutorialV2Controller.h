#pragma once

// Walks the player through the tutorial's script on the game screen: one step controller
// per step, the previous / next / skip / finish buttons, how far the player has got, the
// game's hint button while the tutorial runs, and the tutorial's analytics.
//
//     TutorialV2Controller tutorial(view, config, {analytics, settings, prefs});
//     Engine::Subscription onDone = tutorial.Completed.Subscribe([&] { closeGameScreen(); });
//     tutorial.ShowSkipWarningPopup = [&](std::function<void()> skip) { openWarning(skip); return true; };
//     tutorial.Init(gameScreen, fieldController);   // step 0 at once
//     tutorial.Show(true, {});                      // buttons work once it has faded in
//     ...
//     tutorial.BeforeExit();  tutorial.Dispose();   // when the game screen closes
//
// The player moves back freely and forwards only up to the furthest step reached; on a
// task step that is not done the skip button stands in for next. A task counts as reached
// past once it is completed. With long-press marking off the long-press demonstration is
// left out of the walk (the gesture would not work).
//
// No tap goes unanswered: the first move blinked as right is explained in a note (the
// game screen's line under the field), a refused move says the step leaves that cell as
// it is, and a tap the blocking panel catches pulses the way on (Next or Finish) and names
// it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "tutorial/TutorialV2Config.h"

namespace Analytics {
class IQuendaAnalytics;
}
namespace Data {
class QuendaPrefsManager;
class SettingsProvider;
}  // namespace Data

namespace Game::Tutorial {

class ITutorialGameWindow;
class StepControllerBase;
class TutorialV2FieldController;
class TutorialV2View;

class TutorialV2Controller {
public:
    // Handed down by the game screen that hosts the tutorial; any may be null.
    struct Services {
        Analytics::IQuendaAnalytics* analytics = nullptr;
        Data::SettingsProvider* settings = nullptr;
        // Where the skip warning is marked as seen; without it the warning comes at every skip.
        Data::QuendaPrefsManager* prefs = nullptr;
    };

    TutorialV2Controller(TutorialV2View& view, TutorialV2Config& config, Services services);
    ~TutorialV2Controller();
    TutorialV2Controller(const TutorialV2Controller&) = delete;
    TutorialV2Controller& operator=(const TutorialV2Controller&) = delete;

    // Builds the step controllers (script errors are thrown here) and shows step 0.
    void Init(ITutorialGameWindow* gameWindowController, TutorialV2FieldController& fieldController);
    void Show(bool animate, std::function<void()> onFinish);
    void Subscribe();
    void Unsubscribe();
    void SetStep(int index, bool animate, std::function<void()> onFinish = {});
    void ShowHint();
    void BeforeExit();
    void Dispose();

    TutorialV2View* View() const { return _view; }
    double GetTimeSinceOpened() const;
    int StepIndex() const { return _stepIndex; }
    int StepAchievedIndex() const { return _stepAchievedIndex; }
    int StepCount() const { return static_cast<int>(_steps.size()); }
    // The steps walked (the script's, less any left out).
    const TutorialV2Config::Step& StepAt(int index) const { return *_steps.at(static_cast<std::size_t>(index)); }
    StepControllerBase* StepController(int index) const;
    bool CanShowHint() const;

    Engine::Event<> Completed;
    // Set by the host: shows the skip warning and returns true when it did. The warning's
    // Skip answer calls skip (the task is skipped then, if the tutorial is still on it);
    // keeping on learning calls nothing.
    std::function<bool(std::function<void()> skip)> ShowSkipWarningPopup;

    // The button handlers, public for the tests that press them as the view would.
    void OnPrevClick();
    void OnNextClick();
    void OnSkipClick();
    void OnFinishClick();

private:
    void BuildStepControllers();
    void SkipStep();
    void RefreshButtonsState();
    void OnTaskStepCompleted();
    void InitializeStep(int index);
    void ShowNote(const std::string& text);
    void OnRightMove();
    void OnBlockedTap();
    float Duration() const { return static_cast<float>(GetTimeSinceOpened()); }

    TutorialV2View* _view = nullptr;
    // The view's scene object may go first when the whole screen is torn down.
    Engine::WeakRef<TutorialV2View> _viewRef;
    TutorialV2Config* _config = nullptr;
    Services _services;
    std::vector<const TutorialV2Config::Step*> _steps;
    std::vector<std::unique_ptr<StepControllerBase>> _stepControllers;
    TutorialV2FieldController* _fieldController = nullptr;
    ITutorialGameWindow* _gameWindowController = nullptr;
    int _prevStepIndex = 0;
    int _stepIndex = 0;
    int _stepAchievedIndex = 0;
    bool _firstStepShown = false;
    double _openTime = 0.0;
    Engine::Subscription _prev, _next, _skip, _finish, _inputBlocked;
    Engine::Subscription _rightMove, _refusedMove, _blockedTap;
    // The green blink has been explained in this run of the tutorial.
    bool _rightMoveExplained = false;
    // Lets callbacks that come after Dispose (a step switch's fade) see that it is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace Game::Tutorial
