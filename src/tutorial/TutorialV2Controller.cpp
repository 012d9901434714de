#include "tutorial/TutorialV2Controller.h"

#include <string>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/SettingsProvider.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "puzzle/records/TutorialLevelConfig.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/ITutorialGameWindow.h"
#include "tutorial/StepControllerClick.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/StepControllerHintButton.h"
#include "tutorial/StepControllerLongtap.h"
#include "tutorial/StepControllerTask.h"
#include "tutorial/StepControllerTextAndHighlight.h"
#include "tutorial/TutorialV2FieldController.h"
#include "tutorial/TutorialV2View.h"

namespace Game::Tutorial {

// The view and the config are not owned. The raw view pointer goes with a weak reference because
// the view's scene object can disappear first; teardown asks the weak one before touching the
// view.
TutorialV2Controller::TutorialV2Controller(TutorialV2View& view, TutorialV2Config& config, Services services)
    : _view(&view), _viewRef(&view), _config(&config), _services(services) {}

TutorialV2Controller::~TutorialV2Controller() { Dispose(); }

// Counts from the start of Show, in real time. Duration passes this on, so the step events carry
// the time since opening, not the time spent on the step.
double TutorialV2Controller::GetTimeSinceOpened() const {
    return Engine::Runtime::Current().GetTime().RealtimeSinceStartup() - _openTime;
}

// Gives null for an index outside the list, and so for every index after Dispose, which empties
// it.
StepControllerBase* TutorialV2Controller::StepController(int index) const {
    if (index < 0 || index >= static_cast<int>(_stepControllers.size())) return nullptr;
    return _stepControllers[static_cast<std::size_t>(index)].get();
}

void TutorialV2Controller::Init(ITutorialGameWindow* gameWindowController, TutorialV2FieldController& fieldController) {
    _gameWindowController = gameWindowController;
    _fieldController = &fieldController;
    auto level = _config->LevelConfig();
    if (auto* layer = _view->GetHighlightedField()) layer->Init({level->width, level->height});
    BuildStepControllers();
    _inputBlocked = _view->GameInputBlockedChanged.Subscribe([this](bool blocked) {
        if (_fieldController) _fieldController->SetInputBlocked(blocked);
    });
    _rightMove = fieldController.RightMove.Subscribe([this] { OnRightMove(); });
    _refusedMove = fieldController.RefusedMove.Subscribe(
        [this](int) { ShowNote(StepControllerCommon::Localize(_view, "game.tutorial_v2.note.refused")); });
    _blockedTap = _view->BlockedTap.Subscribe([this] { OnBlockedTap(); });
    _rightMoveExplained = false;
    _firstStepShown = false;
    _stepIndex = _prevStepIndex = _stepAchievedIndex = 0;
    RefreshButtonsState();
    SetStep(0, false);
}

void TutorialV2Controller::BuildStepControllers() {
    _steps.clear();
    const bool longPress = !_services.settings || _services.settings->LongTapMarking();
    for (const auto& step : _config->Steps)
        if (longPress || step.StepType != StepType::Longtap) _steps.push_back(&step);
    _stepControllers.clear();
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const auto& step = *_steps[i];
        if (step.Task != StepTaskType::None) {
            if (step.StepType != StepType::Task)
                throw Engine::InvalidOperationException("Only steps with type \"Task\" can have task");
            _stepControllers.push_back(std::make_unique<StepControllerTask>());
            continue;
        }
        switch (step.StepType) {
            case StepType::TextAndHighlight:
                _stepControllers.push_back(std::make_unique<StepControllerTextAndHighlight>());
                break;
            case StepType::Task:
                throw Engine::InvalidOperationException("Steps with type \"Task\" must have task specified");
            case StepType::Hint:
                _stepControllers.push_back(std::make_unique<StepControllerHintButton>());
                break;
            case StepType::Click:
                _stepControllers.push_back(std::make_unique<StepControllerClick>());
                break;
            case StepType::Longtap:
                _stepControllers.push_back(std::make_unique<StepControllerLongtap>());
                break;
            default:
                throw Engine::ArgumentException(Engine::Format("Step {0} not supported", static_cast<int>(i)));
        }
    }
}

void TutorialV2Controller::Show(bool animate, std::function<void()> onFinish) {
    _openTime = Engine::Runtime::Current().GetTime().RealtimeSinceStartup();
    std::weak_ptr<char> alive = _alive;
    // The host's callback runs first and may dispose this controller, so the token is tested after
    // it and before any member is used.
    _view->Show(animate, [this, alive, onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
        if (alive.expired()) return;
        Subscribe();
        if (_services.analytics) _services.analytics->LogTutorialOpen();
    });
}

void TutorialV2Controller::Subscribe() {
    // Makes a repeated call start from released handlers, and pairs each Subscribe of the view
    // with an Unsubscribe before it.
    Unsubscribe();
    _prev = _view->PrevClick.Subscribe([this] { OnPrevClick(); });
    _next = _view->NextClick.Subscribe([this] { OnNextClick(); });
    _skip = _view->SkipClick.Subscribe([this] { OnSkipClick(); });
    _finish = _view->FinishClick.Subscribe([this] { OnFinishClick(); });
    _view->Subscribe();
}

void TutorialV2Controller::Unsubscribe() {
    _prev.Reset();
    _next.Reset();
    _skip.Reset();
    _finish.Reset();
    // The handles above are released even when the view is gone; only the call into the view needs
    // it alive.
    if (_view && _viewRef.Get()) _view->Unsubscribe();
}

void TutorialV2Controller::InitializeStep(int index) {
    const auto& step = *_steps[static_cast<std::size_t>(index)];
    auto* controller = _stepControllers[static_cast<std::size_t>(index)].get();
    HighlightedField& layer = *_view->GetHighlightedField();
    if (auto* task = dynamic_cast<StepControllerTask*>(controller)) {
        const StepControllerTask::CellStates* start = nullptr;
        // Without this flag the task gets no starting cells, even if it holds progress from an
        // earlier visit.
        if (step.PassProgressFromPrevTask) {
            if (index == 0 || task->ProgressData()) {
                start = task->ProgressData() ? &*task->ProgressData() : nullptr;
            } else {
                // Goes back to the nearest earlier task with progress, passing other kinds of
                // steps and tasks without any. If step 5 opens for the first time and step 2 is
                // the last task before it, steps 4 and 3 are passed over and step 2's cells are
                // used.
                for (int i = index - 1; i >= 0 && !start; --i)
                    if (auto* previous = dynamic_cast<StepControllerTask*>(_stepControllers[static_cast<std::size_t>(i)].get()))
                        start = previous->ProgressData() ? &*previous->ProgressData() : nullptr;
            }
        }
        std::weak_ptr<char> alive = _alive;
        // The comparison tells the task whether it was already passed. SetStep raises the achieved
        // index first, so a step reached for the first time compares equal and gets false.
        task->Initialize(step, layer, *_fieldController, start, index < _stepAchievedIndex, [this, alive] {
            if (!alive.expired()) OnTaskStepCompleted();
        });
    } else if (auto* text = dynamic_cast<StepControllerTextAndHighlight*>(controller)) {
        text->Initialize(step, layer, *_fieldController);
    } else if (auto* hint = dynamic_cast<StepControllerHintButton*>(controller)) {
        hint->Initialize(step, layer, *_fieldController, _gameWindowController);
    } else if (auto* click = dynamic_cast<StepControllerClick*>(controller)) {
        click->Initialize(step, layer, *_fieldController);
    } else if (auto* longtap = dynamic_cast<StepControllerLongtap*>(controller)) {
        longtap->Initialize(step, layer, *_fieldController);
    }
}

void TutorialV2Controller::SetStep(int index, bool animate, std::function<void()> onFinish) {
    const int last = static_cast<int>(_stepControllers.size()) - 1;
    // Both range checks come before any change, so a refused call leaves the open step as it was.
    if (index < 0) throw Engine::IndexOutOfRangeException("_stepIndex is " + std::to_string(index));
    if (index > last)
        throw Engine::IndexOutOfRangeException("_stepIndex is " + std::to_string(index) + ". Max: " + std::to_string(last));
    const bool first = !_firstStepShown;
    // Must run while _stepIndex still names the outgoing step. The first call has no outgoing
    // step.
    if (!first) _stepControllers[static_cast<std::size_t>(_stepIndex)]->BeforeClose();
    _prevStepIndex = _stepIndex;
    _stepIndex = index;
    if (index > _stepAchievedIndex) _stepAchievedIndex = index;
    _firstStepShown = true;
    InitializeStep(index);
    std::weak_ptr<char> alive = _alive;
    // Copied for the callback, since another SetStep may overwrite _prevStepIndex before the
    // switch has finished.
    const int previous = _prevStepIndex;
    _view->SetStep(_stepControllers[static_cast<std::size_t>(index)].get(), animate,
                   [this, alive, first, previous, index, onFinish = std::move(onFinish)] {
                       if (onFinish) onFinish();
                       // The outgoing step is released only after the switch. Reopening the same
                       // step must skip this, or the step just shown would be uninitialised.
                       if (alive.expired() || first || previous == index) return;
                       if (auto* controller = StepController(previous)) controller->Uninitialize();
                   });
}

void TutorialV2Controller::ShowNote(const std::string& text) {
    if (_gameWindowController && !text.empty()) _gameWindowController->ShowNote(text);
}

void TutorialV2Controller::OnRightMove() {
    if (_rightMoveExplained) return;
    _rightMoveExplained = true;
    ShowNote(StepControllerCommon::Localize(_view, "game.tutorial_v2.note.right_move"));
}

void TutorialV2Controller::OnBlockedTap() {
    if (!_view || _view->AnimationInProcess()) return;
    Engine::UI::Button* wayOn = nullptr;
    const char* name = nullptr;
    if (_view->m_nextButton->GetGameObject().ActiveSelf()) {
        wayOn = _view->m_nextButton;
        name = "game.tutorial_v2.button_next";
    } else if (_view->m_finishButton->GetGameObject().ActiveSelf()) {
        wayOn = _view->m_finishButton;
        name = "game.tutorial_v2.button_finish";
    }
    if (!wayOn) return;
    _view->Pulse(*wayOn);
    if (auto* localization = Localization::LocalizationProvider::Find(_view->GetGameObject()))
        ShowNote(localization->Format("game.tutorial_v2.note.go_on", {Localization::FmtParam(name, true)}));
}

void TutorialV2Controller::OnTaskStepCompleted() {
    // Moves the mark past the open task: with step 3 open and reached, it becomes 4 and the
    // buttons treat step 3 as passed. Completing a task in the last of 5 steps gives 5, one beyond
    // the last index.
    ++_stepAchievedIndex;
    RefreshButtonsState();
}

void TutorialV2Controller::RefreshButtonsState() {
    const int n = static_cast<int>(_steps.size());
    const int i = _stepIndex;
    if (n == 0) return;
    // A differing index means the open step is already passed, so skip is off. In a walk of 5
    // steps, a completed task at index 4 has the mark at 5 and gets previous and finish.
    if (i != _stepAchievedIndex) {
        _view->SetActiveButtons(i > 0, i < n - 1, false, i == n - 1);
        return;
    }
    const bool task = _steps[static_cast<std::size_t>(i)]->Task != StepTaskType::None;
    // An open task replaces both next and finish with skip; at index 0 previous is off as well.
    _view->SetActiveButtons(i > 0, i < n - 1 && !task, task, i == n - 1 && !task);
}

void TutorialV2Controller::OnPrevClick() {
    // Logged before SetStep, which changes _stepIndex. The false marks a step that was not
    // skipped.
    if (_services.analytics) _services.analytics->LogTutorialStepFinish(_stepIndex, false, Duration());
    SetStep(_stepIndex - 1, true);
    RefreshButtonsState();
}

void TutorialV2Controller::OnNextClick() {
    if (_services.analytics) _services.analytics->LogTutorialStepFinish(_stepIndex, false, Duration());
    SetStep(_stepIndex + 1, true);
    RefreshButtonsState();
}

void TutorialV2Controller::OnSkipClick() {
    const int i = _stepIndex;
    auto* task = dynamic_cast<StepControllerTask*>(StepController(i));
    if (!task)
        throw Engine::InvalidOperationException(
            Engine::Format("Something went wrong... Skip handler called on non-task step! Index: {0}", i));
    auto* prefs = _services.prefs;
    if (!(prefs && prefs->TutorialV2SkipWarningShown()) && ShowSkipWarningPopup) {
        std::weak_ptr<char> alive = _alive;
        const bool asked = ShowSkipWarningPopup([this, alive, i] {
            if (!alive.expired() && _stepIndex == i) SkipStep();
        });
        if (asked) {
            if (prefs) prefs->SetTutorialV2SkipWarningShown(true);
            return;
        }
    }
    SkipStep();
}

void TutorialV2Controller::SkipStep() {
    const int i = _stepIndex;
    auto* task = dynamic_cast<StepControllerTask*>(StepController(i));
    if (!task) return;
    const int last = static_cast<int>(_stepControllers.size()) - 1;
    if (i != last) {
        task->ForceComplete(false);
        if (_services.analytics) _services.analytics->LogTutorialStepFinish(i, true, Duration());
        SetStep(i + 1, true);
    } else {
        task->ForceComplete(true);
    }
    RefreshButtonsState();
}

void TutorialV2Controller::OnFinishClick() {
    const int n = static_cast<int>(_stepControllers.size());
    // Having reached the last step satisfies this check. An open task there is held back by
    // RefreshButtonsState, which leaves finish inactive.
    if (_stepAchievedIndex < n - 1) throw Engine::InvalidOperationException("Can't finish: not all steps passed");
    if (_services.analytics) _services.analytics->LogTutorialStepFinish(_stepIndex, false, Duration());
    Completed.Raise();
}

// The conditions under which ShowHint has something to show: an open task that is not yet passed,
// no running animation and unblocked input. It is also false after Dispose, when the view pointer
// is null.
bool TutorialV2Controller::CanShowHint() const {
    if (!_view || _view->AnimationInProcess() || _view->GameInputBlocked()) return false;
    if (_stepIndex < _stepAchievedIndex || _stepIndex >= static_cast<int>(_steps.size())) return false;
    return _steps[static_cast<std::size_t>(_stepIndex)]->Task != StepTaskType::None;
}

void TutorialV2Controller::ShowHint() {
    // A request during an animation is dropped silently, whereas one on a wrong step throws.
    if (_view->AnimationInProcess()) return;
    if (_stepIndex < _stepAchievedIndex || _steps[static_cast<std::size_t>(_stepIndex)]->Task == StepTaskType::None)
        throw Engine::InvalidOperationException("Can't show hint at this point");
    auto* task = dynamic_cast<StepControllerTask*>(StepController(_stepIndex));
    if (!task) throw Engine::InvalidOperationException("Current step controller is not a StepControllerTask");
    _view->ShowHint(task->GetHintData());
}

// Must be called before Dispose, which empties the controller list: n would be 0 and any exit
// would be logged as completed. With 5 steps, a furthest index of 3 logs a skip and 4 logs
// completion.
void TutorialV2Controller::BeforeExit() {
    if (!_services.analytics) return;
    const int n = static_cast<int>(_stepControllers.size());
    if (_stepAchievedIndex < n - 1) _services.analytics->LogTutorialSkip(_stepIndex, _stepAchievedIndex, Duration());
    else _services.analytics->LogTutorialCompleted(Duration());
}

void TutorialV2Controller::Dispose() {
    if (!_view && _stepControllers.empty()) return;
    _alive = std::make_shared<char>(0);
    Completed.Clear();
    if (_view && _viewRef.Get()) {
        Unsubscribe();
        _view->DetachStep();
        _view->GetGameObject().Destroy();
    }
    Unsubscribe();
    _inputBlocked.Reset();
    _rightMove.Reset();
    _refusedMove.Reset();
    _blockedTap.Reset();
    _view = nullptr;
    _fieldController = nullptr;
    _gameWindowController = nullptr;
    for (auto& controller : _stepControllers) controller->Dispose();
    _stepControllers.clear();
    _steps.clear();
}

}  // namespace Game::Tutorial
