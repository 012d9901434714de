#include "tutorial/StepControllerTask.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "game/field/FieldModel.h"
#include "puzzle/hints/FieldDataHelper.h"
#include "puzzle/hints/LevelBooster.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/TutorialV2FieldController.h"

namespace Game::Tutorial {

StepControllerTask::StepControllerTask() = default;
// The subscribed callbacks capture this, so they are dropped before the members go.
StepControllerTask::~StepControllerTask() { StopListening(); }

Field::FieldModel* StepControllerTask::Model() const { return _fieldController ? _fieldController->model() : nullptr; }

void StepControllerTask::Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                                    TutorialV2FieldController& fieldController, const CellStates* progressData, bool completed,
                                    std::function<void()> onComplete) {
    _step = &step;
    _highlightedField = &highlightedField;
    _fieldController = &fieldController;
    if (progressData) {
        // The start state may be this controller's own saved state.
        if (&*progressData != (_progressData ? &*_progressData : nullptr)) _progressData = *progressData;
    } else {
        _progressData.reset();
    }
    _onComplete = std::move(onComplete);
    _completed = completed;
    // A task completed earlier opens with game input blocked and the next button free; an
    // unfinished one opens the other way round.
    _blockGameInput = completed;
    _blockNextButton = !completed;
}

std::string StepControllerTask::GetText() const {
    if (!_step) return {};
    return Engine::Format(StepControllerCommon::FormatText(_highlightedField, *_step), _progress, _goal);
}

Hints::HintConfig StepControllerTask::GetHintConfigForTask(StepTaskType taskType) {
    Hints::HintConfig config;
    config.TargetTotalPasses = -1;
    switch (taskType) {
        case StepTaskType::ABA:
            config.MinABAPasses = -1;
            break;
        case StepTaskType::AABA:
            config.MinABAAPasses = -1;
            break;
        case StepTaskType::DoubleCorners:
            config.MinDoubleCornersPasses = -1;
            break;
        case StepTaskType::EliminateRemaining:
            config.MinMarkRemainingPasses = -1;
            break;
        default:
            throw Engine::ArgumentOutOfRangeException("taskType",
                                                      "No technique for task " + std::to_string(static_cast<int>(taskType)));
    }
    return config;
}

void StepControllerTask::GetHints(const Field::FieldModel& fieldModel, StepTaskType task, std::span<CellState> buffer,
                                  std::vector<Hints::SolverStepData>& list) {
    // The solver works on the caller's buffer, so the deductions do not appear on the field
    // itself.
    Hints::LevelBooster::TryBoost(GetHintConfigForTask(task), fieldModel.levelConfig, buffer, fieldModel.GetSolutionChecker(),
                                  false, &list);
}

void StepControllerTask::WriteField(const CellStates& cells) {
    auto* model = Model();
    // A saved state of another length is applied only as far as both reach. Equal cells are
    // skipped, so SetCell runs for real changes only.
    for (int i = 0; i < model->CellCount() && i < static_cast<int>(cells.size()); ++i)
        if (model->GetCell(i) != cells[static_cast<std::size_t>(i)]) model->SetCell(i, cells[static_cast<std::size_t>(i)]);
}

void StepControllerTask::BeforeShow() {
    auto* model = Model();
    if (!model) return;
    _highlightedField->Clear();
    const int count = model->CellCount();
    if (_completed) {
        WriteField(_progressData ? *_progressData : CellStates(static_cast<std::size_t>(count), CellState::White));
        _fieldController->SetStencil(std::nullopt);
        return;
    }
    if (_progressData) WriteField(*_progressData);
    else StepControllerCommon::ApplyStepToField(*model, *_step);

    _stencil.assign(model->levelData.cellsColors.begin(), model->levelData.cellsColors.end());
    if (!_solverStepDataBuf.empty()) {
        for (const auto& entry : _solverStepDataBuf) _stencil[static_cast<std::size_t>(entry.Index)] = entry.State;
        for (int i = 0; i < count; ++i)
            if (_stencil[static_cast<std::size_t>(i)] == CellState::Black)
                Hints::FieldDataHelper::SetBlack(_stencil, i, model->Width(), model->Height());
    } else {
        GetHints(*model, _step->Task, _stencil, _solverStepDataBuf);
        SetGoal(RemainingGoal());
    }
    if (model->GetSolutionChecker().Check({model->levelConfig, _stencil}, nullptr))
        std::replace(_stencil.begin(), _stencil.end(), CellState::White, CellState::Gray);

    _fieldController->SetStencil(_stencil);
    Listen();
}

int StepControllerTask::RemainingGoal() const {
    // An entry composed with the next is not counted, so a pair counts once, at its second entry:
    // flags true, false, false give 2.
    return static_cast<int>(std::count_if(_solverStepDataBuf.begin(), _solverStepDataBuf.end(),
                                          [](const Hints::SolverStepData& e) { return !e.ComposedWithNext; }));
}

void StepControllerTask::SetProgress(int value) {
    // The step's text contains progress and goal, so a real change of either must announce a new
    // text, and an equal value need not.
    if (value == _progress) return;
    _progress = value;
    InvokeTextUpdated();
}

void StepControllerTask::SetGoal(int value) {
    if (value == _goal) return;
    _goal = value;
    InvokeTextUpdated();
}

void StepControllerTask::Listen() {
    // Also empties _changedCells, so changes collected during an earlier showing cannot count in
    // this one.
    StopListening();
    _cellChanged = Model()->onCellChanged.Subscribe([this](int cell) { OnTaskCellChanged(cell); });
    _allCellsHandled = _fieldController->AfterAllCellsHandled.Subscribe([this] { OnAfterAllCellsHandled(); });
}

void StepControllerTask::StopListening() {
    _cellChanged.Reset();
    _allCellsHandled.Reset();
    _changedCells.clear();
}

void StepControllerTask::OnTaskCellChanged(int cellIndex) {
    if (!_step || _step->Task == StepTaskType::None)
        throw Engine::InvalidOperationException("This method can't be called without task step");
    // Only recorded here; the cell is compared with its deduction later, in the state it has once
    // all cells are handled.
    _changedCells.push_back(cellIndex);
}

void StepControllerTask::OnAfterCellHandled(int cellIndex) {
    auto it = std::find_if(_solverStepDataBuf.begin(), _solverStepDataBuf.end(),
                           [cellIndex](const Hints::SolverStepData& e) { return e.Index == cellIndex; });
    // A cell with no deduction, or not in its deduced state, leaves the list alone. Its deduction
    // stays open, so a later change to the right state still counts.
    if (it == _solverStepDataBuf.end() || Model()->GetCell(cellIndex) != it->State) return;
    // When the second of a pair is met first, its partner must be detached, or it would seem
    // paired with the deduction after it. Take A (composed), B and C, goal 2: meeting B leaves A
    // and C, both counted, so progress is 2 - 2 = 0. Meeting A then leaves only C, and progress
    // becomes 1.
    if (it != _solverStepDataBuf.begin() && std::prev(it)->ComposedWithNext) std::prev(it)->ComposedWithNext = false;
    _solverStepDataBuf.erase(it);
    SetProgress(_goal - RemainingGoal());
}

void StepControllerTask::OnAfterAllCellsHandled() {
    auto* model = Model();
    if (!model) return;
    for (int cell : _changedCells) OnAfterCellHandled(cell);
    const auto* mistakes = model->Mistakes();
    // Having no mistakes object counts as having no mistakes. The last two checks keep a win
    // already under way from starting again when further cells are announced.
    if (_progress == _goal && (!mistakes || mistakes->Empty()) && !_winCts && !_blockGameInput) {
        // Saved before the wave starts, so the completion callback finds the finished field in
        // ProgressData.
        SaveProgress();
        _fieldController->SetStencil(std::nullopt);
        _blockGameInput = true;
        InvokeBlockGameInputUpdated(true);
        _blockNextButton = false;
        InvokeBlockNextButtonUpdated(false);
        // The wave starts from the first cell changed in this batch, or from cell 0 when none was
        // recorded.
        const int firstCell = _changedCells.empty() ? 0 : _changedCells.front();
        std::weak_ptr<char> alive = _alive;
        _winCts = _fieldController->PlayWinAnimation(firstCell, [this, alive] {
            // Must come before any member is touched, as the wave can end after the controller is
            // destroyed.
            if (alive.expired()) return;
            _winCts.reset();
            // A copy is called because the callback may lead to Initialize or Dispose, which
            // replace _onComplete while it is still running.
            if (auto onComplete = _onComplete) onComplete();
        });
    }
    _changedCells.clear();
}

void StepControllerTask::SaveProgress() {
    if (auto* model = Model()) _progressData = model->levelData.cellsColors;
}

void StepControllerTask::BeforeClose() {
    // A task opened as completed keeps the save it came with; otherwise the current field is
    // stored for the next showing.
    if (!_completed) SaveProgress();
}

// _winCts is emptied before Complete runs the completion, so a nested call from there finds no
// wave to complete a second time.
void StepControllerTask::CancelWin() {
    // Completing the wave ends it at once and runs the completion.
    if (auto wave = std::exchange(_winCts, nullptr); wave && wave->IsActive()) wave->Complete();
}

void StepControllerTask::AfterClose() {
    StopListening();
    if (_fieldController && !_completed) _fieldController->SetStencil(std::nullopt);
    // Comes last because it may run the completion callback; by then the controller has stopped
    // listening and an unfinished task's target is gone.
    CancelWin();
}

// Clears only the step and ends the wave. The field controller, deductions and goal stay, so
// Initialize can take up the same task again.
void StepControllerTask::Uninitialize() {
    StepControllerBase::Uninitialize();
    _step = nullptr;
    CancelWin();
}

void StepControllerTask::Dispose() {
    // Nothing may be reported any more while the tutorial goes away.
    _onComplete = nullptr;
    // This can complete a running wave, which is why _onComplete has to be null beforehand.
    Uninitialize();
    StopListening();
    _progressData.reset();
    _fieldController = nullptr;
    _highlightedField = nullptr;
}

void StepControllerTask::ForceComplete(bool updateView) {
    auto* model = Model();
    if (!model) return;
    auto& cells = model->levelData.cellsColors;
    // A skipped task fills in its own deductions only, as the player would have: its
    // stencil may reach further (to the whole solution, once the task's cells decide
    // it), which would leave the next task nothing to teach. The last task fills the
    // stencil, which is the solved puzzle.
    CellStates target;
    if (updateView) {
        const auto& stencil = _fieldController->Stencil();
        target = stencil ? *stencil : _stencil;
    } else {
        target.assign(cells.begin(), cells.end());
        for (const auto& entry : _solverStepDataBuf)
            if (entry.Index >= 0 && static_cast<std::size_t>(entry.Index) < target.size())
                target[static_cast<std::size_t>(entry.Index)] = entry.State;
    }
    for (std::size_t i = 0; i < cells.size() && i < target.size(); ++i) {
        if (cells[i] == target[i]) continue;
        cells[i] = target[i];
        // The view follows the model in both cases; only the task's own bookkeeping differs.
        model->NotifyCellChanged(static_cast<int>(i));
    }
    if (updateView) {
        _fieldController->NotifyAllCellsHandled();
        // The field on screen is the solved puzzle when this was the last task: let the
        // game see its win as after the player's own last move.
        _fieldController->CheckWin();
        return;
    }
    _changedCells.clear();
    SetProgress(_goal);
    if (auto onComplete = _onComplete) onComplete();
}

std::vector<StepControllerTask::HintHighlight> StepControllerTask::GetHintData() const {
    auto* model = Model();
    if (!model) throw Engine::InvalidOperationException("Something went wrong! No hints found...");
    const auto& level = model->levelConfig;
    const int width = level.width;
    const int height = level.height;
    std::vector<HintHighlight> result;
    if (!_solverStepDataBuf.empty()) {
        const auto& e = _solverStepDataBuf.front();
        const int x = e.Index % width;
        const int y = e.Index / width;
        CellRect area;
        // A pair is shown as one rectangle around both 3 x 3 blocks. On a 5 x 5 field cells 6 (1,
        // 1) and 8 (3, 1) give {0, 0, 5, 3}.
        if (e.ComposedWithNext && _solverStepDataBuf.size() > 1) {
            const auto& e2 = _solverStepDataBuf[1];
            const int x2 = e2.Index % width;
            const int y2 = e2.Index / width;
            const int left = std::clamp(std::min(x, x2) - 1, 0, width - 1);
            const int top = std::clamp(std::min(y, y2) - 1, 0, height - 1);
            const int right = std::clamp(std::max(x, x2) + 2, 0, width);
            const int bottom = std::clamp(std::max(y, y2) + 2, 0, height);
            area = {left, top, right - left, bottom - top};
        } else {
            area = StepControllerCommon::Calculate3x3Rect(level, e.Index);
        }
        // For the other techniques the block in the deduced state's colour is the whole hint; only
        // EliminateRemaining also points at a row or column.
        if (_step->Task != StepTaskType::EliminateRemaining) return {{area, e.State}};

        const int number = level.fieldData[static_cast<std::size_t>(e.Index)];
        // The first other cell of the line with the same number that is not Black.
        auto look = [&](int start, int stride, int count, bool& present, bool& gray) {
            present = gray = false;
            for (int k = 0; k < count; ++k) {
                const int cell = start + stride * k;
                if (cell == e.Index || level.fieldData[static_cast<std::size_t>(cell)] != number) continue;
                const CellState state = model->GetCell(cell);
                if (state == CellState::Black) continue;
                present = true;
                gray = state == CellState::Gray;
                return;
            }
        };
        bool rowPresent, rowGray, columnPresent, columnGray;
        // A row is walked with stride 1 and a column with stride width. At width 5, cell 7 (x 2, y
        // 1) has the row 5 to 9 and the column 2, 7, 12 and so on.
        look(y * width, 1, width, rowPresent, rowGray);
        look(x, width, height, columnPresent, columnGray);
        const CellRect row{0, y, width, 1};
        const CellRect column{x, 0, 1, height};
        // A line whose first equal number is Gray is flashed, and both lines if both have one. An
        // equal number that is still White points to its line only when the other line has none.
        // If neither rule decides, the block alone is flashed.
        if (rowGray && columnGray) return {{row, CellState::White}, {column, CellState::White}};
        if (rowGray || (rowPresent && !columnPresent)) return {{row, CellState::White}, {area, CellState::Black}};
        if (columnGray || (columnPresent && !rowPresent)) return {{column, CellState::White}, {area, CellState::Black}};
        return {{area, e.State}};
    }
    // With no deductions left, the hint turns to a mistake: the first cell that is Black on the
    // field but not in the target, shown in its target state.
    for (int i = 0; i < model->CellCount(); ++i)
        if (model->GetCell(i) == CellState::Black && _stencil[static_cast<std::size_t>(i)] != CellState::Black)
            return {{StepControllerCommon::Calculate3x3Rect(level, i), _stencil[static_cast<std::size_t>(i)]}};
    throw Engine::InvalidOperationException("Something went wrong! No hints found...");
}

}  // namespace Game::Tutorial
