#pragma once

// A step in which the player applies one solving technique. When the step opens, the hint
// solver runs with only that technique on the field as it is; its deductions are the
// task (goal: their count, a pair made together counting once) and the field they lead to
// is the target (the stencil) the tutorial's field controller steers the moves towards.
// Each move is checked against the remaining deductions; once none is left and the field
// shows no mistake, the task is done: the field is saved, input is blocked, the win wave
// plays and the completion callback follows.
//
//     task.Initialize(step, layer, field, savedState, completedBefore, [&] { OnTaskStepCompleted(); });
//     view.SetStep(task);          // BeforeShow: the stencil, the listeners
//     task.GetHintData();          // what the hint button flashes
//
// The deductions, goal, progress and the saved field last as long as the controller, so
// leaving an unfinished task and coming back resumes it; the solver runs only while the
// deduction list is empty.

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Sequence.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/hints/SolverStepData.h"
#include "puzzle/solution/CellState.h"
#include "tutorial/CellRect.h"
#include "tutorial/StepControllerBase.h"
#include "tutorial/TutorialV2Config.h"

namespace Game::Field {
class FieldModel;
}

namespace Game::Tutorial {

class HighlightedField;
class TutorialV2FieldController;

class StepControllerTask final : public StepControllerBase {
public:
    using CellStates = std::vector<CellState>;
    using HintHighlight = std::pair<CellRect, CellState>;

    StepControllerTask();
    ~StepControllerTask() override;

    // progressData: the field to start from (copied), or null to start from the step's cells.
    void Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                    TutorialV2FieldController& fieldController, const CellStates* progressData, bool completed,
                    std::function<void()> onComplete);

    bool BlockGameInput() const override { return _blockGameInput; }
    std::string GetText() const override;
    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    void Uninitialize() override;
    void Dispose() override;

    int Progress() const { return _progress; }
    int Goal() const { return _goal; }
    const std::optional<CellStates>& ProgressData() const { return _progressData; }
    const std::vector<Hints::SolverStepData>& RemainingSteps() const { return _solverStepDataBuf; }
    const CellStates& Target() const { return _stencil; }
    bool BlockNextButton() const { return _blockNextButton; }
    // The running completion wave, null when none.
    const Engine::SequencePtr& WinAnimation() const { return _winCts; }

    // The rectangles the hint button flashes, each with the state whose colour it takes.
    // InvalidOperationException when nothing is left to hint at.
    std::vector<HintHighlight> GetHintData() const;
    // Skips the task: the field takes the target. With updateView the moves are announced
    // and the normal completion (with the wave) follows; without, it completes at once.
    void ForceComplete(bool updateView);

    // One technique alone, without limits. ArgumentOutOfRangeException ("taskType") for None
    // or an unknown value.
    static Hints::HintConfig GetHintConfigForTask(StepTaskType taskType);
    // Runs the solver with the task's technique on buffer (updated to the state after the
    // deductions), recording them in list.
    static void GetHints(const Field::FieldModel& fieldModel, StepTaskType task, std::span<CellState> buffer,
                         std::vector<Hints::SolverStepData>& list);

private:
    void OnTaskCellChanged(int cellIndex);
    void OnAfterAllCellsHandled();
    void OnAfterCellHandled(int cellIndex);
    void SaveProgress();
    void SetProgress(int value);
    void SetGoal(int value);
    int RemainingGoal() const;
    void Listen();
    void StopListening();
    void CancelWin();
    void WriteField(const CellStates& cells);
    Field::FieldModel* Model() const;

    std::vector<Hints::SolverStepData> _solverStepDataBuf;
    const TutorialV2Config::Step* _step = nullptr;
    HighlightedField* _highlightedField = nullptr;
    TutorialV2FieldController* _fieldController = nullptr;
    bool _completed = false;
    std::function<void()> _onComplete;
    int _progress = 0;
    int _goal = 0;
    std::optional<CellStates> _progressData;
    std::vector<int> _changedCells;
    bool _blockGameInput = false;
    bool _blockNextButton = true;
    Engine::SequencePtr _winCts;
    CellStates _stencil;
    Engine::Subscription _cellChanged;
    Engine::Subscription _allCellsHandled;
    // Lets a wave that ends after this controller went see that it is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace Game::Tutorial
