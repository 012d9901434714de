#include "game/field/FieldModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/history/LevelHistory.h"

namespace Game::Field {

namespace {

// The level's numbers must cover its cells, or every check would read past them.
const Levels::LevelConfig& Checked(const Levels::LevelConfig& config) {
    if (config.width < 0 || config.height < 0)
        throw Engine::ArgumentOutOfRangeException("config", "Width and height can't be lower than 0");
    // Multiplied in 64 bits, because two large sides such as 65536 x 65536 would not fit in an int
    // and the limit test would see a wrong count.
    const std::int64_t cells = static_cast<std::int64_t>(config.width) * config.height;
    if (cells > LevelHistory::MaxCells) throw Engine::OverflowException();
    if (config.fieldData.size() != static_cast<std::size_t>(cells))
        throw Engine::ArgumentException(
            Engine::Format("The level has {0} numbers for its {1} cells", config.fieldData.size(), cells), "config");
    return config;
}

Levels::LevelData Checked(Levels::LevelData levelData, const Levels::LevelConfig& config) {
    const std::size_t cells = static_cast<std::size_t>(config.CellCount());
    if (levelData.cellsColors.size() != cells)
        throw Engine::ArgumentException(
            Engine::Format("The play state has {0} cells but the level has {1}", levelData.cellsColors.size(), cells),
            "levelData");
    if (levelData.hintsMap.size() != cells)
        throw Engine::ArgumentException(
            Engine::Format("The play state's hint map has {0} cells but the level has {1}", levelData.hintsMap.size(), cells),
            "levelData");
    if (!levelData.history) throw Engine::ArgumentException("The play state has no history", "levelData");
    // A history for another cell count would snapshot only part of the field, or fail at
    // the first move; an uninitialised one has no block at all.
    const int historyLength = levelData.history->GetBytesLength();
    const int expectedLength = LevelHistory::BlockLength(static_cast<int>(cells));
    if (historyLength != expectedLength)
        throw Engine::ArgumentException(
            Engine::Format("The play state's history has {0} bytes but the level's {1} cells need {2}", historyLength, cells,
                           expectedLength),
            "levelData");
    return levelData;
}

}  // namespace

// Members are initialised in the order of their declaration, which this list relies on:
// levelConfig takes over the parameter and is then checked as a member, levelData is sized from
// it, and playingTimeChanged binds to a clock that already exists.
FieldModel::FieldModel(const Hints::HintConfig& hintConfig, Levels::LevelConfig config, int hintsAtStart)
    : levelConfig(std::move(config)),
      levelData(Checked(levelConfig), hintConfig.TimePenalty, hintsAtStart),
      _stopwatch(0.0f, Stopwatch::DefaultTickInterval),
      _hintConfig(hintConfig),
      playingTimeChanged(_stopwatch.timeChanged) {
    StartWritingPlayTime();
}

// The inner Checked tests the level before the outer one compares the play state with it. The
// clock reads timePlayed from the member levelData, because the parameter has been moved from by
// then.
FieldModel::FieldModel(const Hints::HintConfig& hintConfig, Levels::LevelConfig config, Levels::LevelData data)
    : levelConfig(std::move(config)),
      levelData(Checked(std::move(data), Checked(levelConfig))),
      _stopwatch(levelData.timePlayed, Stopwatch::DefaultTickInterval),
      _hintConfig(hintConfig),
      playingTimeChanged(_stopwatch.timeChanged) {
    // Which cells a hint fixed is not part of the stored history; without this an undo in
    // a continued game could take a hint back.
    if (std::find(levelData.hintsMap.begin(), levelData.hintsMap.end(), true) != levelData.hintsMap.end())
        levelData.history->SetIgnoredCells(levelData.hintsMap, levelData.cellsColors);
    StartWritingPlayTime();
}

// Reserving one entry per cell lets Redo list every changed cell without growing the buffer. The
// listener holds this, so the model must stay at its address while the clock runs.
void FieldModel::StartWritingPlayTime() {
    _changedIndicesBuf.reserve(levelData.cellsColors.size());
    _stopwatch.timeChanged.Add([this](float seconds) { levelData.timePlayed = seconds; });
}

// In a field without cells every index throws.
void FieldModel::CheckIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= levelData.cellsColors.size())
        throw Engine::IndexOutOfRangeException(
            Engine::Format("Cell index {0} is outside the field of {1} cells", index, levelData.cellsColors.size()));
}

CellState FieldModel::GetCell(int index) const {
    CheckIndex(index);
    return levelData.cellsColors[index];
}

bool FieldModel::IsHintCell(int index) const {
    CheckIndex(index);
    return levelData.hintsMap[index];
}

// Writes before raising, so a listener that calls GetCell sees the new state. The event comes even
// when the state is unchanged, and hintsMap is not consulted: a caller that wants hint cells left
// alone asks IsHintCell first.
void FieldModel::SetCell(int index, CellState state) {
    CheckIndex(index);
    levelData.cellsColors[index] = state;
    onCellChanged.Raise(index);
}

void FieldModel::ToggleCell(int index) {
    CheckIndex(index);
    switch (levelData.cellsColors[index]) {
        case CellState::White:
            SetCell(index, CellState::Black);
            break;
        case CellState::Black:
            SetCell(index, CellState::Gray);
            break;
        case CellState::Gray:
            SetCell(index, CellState::White);
            break;
        default:
            throw Engine::ArgumentOutOfRangeException("index", Engine::Format("Cell {0} holds the unknown state {1}", index,
                                                                              static_cast<int>(levelData.cellsColors[index])));
    }
}

void FieldModel::NotifyCellChanged(int index) {
    CheckIndex(index);
    onCellChanged.Raise(index);
}

// The redo stack is emptied even when the history refuses an equal snapshot, so historyChanged is
// raised in both cases.
bool FieldModel::TakeHistorySnapshot() {
    _redoStack.clear();
    const bool pushed = levelData.TakeHistorySnapshot();
    historyChanged.Raise();
    return pushed;
}

bool FieldModel::CanUndo() const { return levelData.history && levelData.history->Count() > 0; }

bool FieldModel::Undo() {
    _changedIndicesBuf.clear();
    if (!CanUndo()) return false;
    // Saved before levelData.Undo overwrites the cells; this copy is what Redo goes back to.
    _redoStack.push_back(levelData.cellsColors);
    levelData.Undo(_changedIndicesBuf);
    // Raised only after the whole field is restored, so listeners never see a half-undone one.
    // They must not call Undo or Redo, which would clear the buffer being walked.
    for (int index : _changedIndicesBuf) onCellChanged.Raise(index);
    historyChanged.Raise();
    return true;
}

bool FieldModel::Redo() {
    if (_redoStack.empty()) return false;
    std::vector<CellState> target = std::move(_redoStack.back());
    _redoStack.pop_back();
    // Calls levelData directly, because the model's own TakeHistorySnapshot would empty the redo
    // stack and lose the later moves. If undo went from field B back to A, this pushes A and the
    // loop below writes B, so the next Undo returns to A.
    levelData.TakeHistorySnapshot();
    auto& cells = levelData.cellsColors;
    _changedIndicesBuf.clear();
    for (std::size_t i = 0; i < cells.size() && i < target.size(); ++i) {
        if (levelData.hintsMap[i] || cells[i] == target[i]) continue;
        cells[i] = target[i];
        _changedIndicesBuf.push_back(static_cast<int>(i));
    }
    for (int index : _changedIndicesBuf) onCellChanged.Raise(index);
    historyChanged.Raise();
    return true;
}

void FieldModel::AddClicks(int count) {
    levelData.clickCount += count;
    clicksCountChanged.Raise(levelData.clickCount);
}

bool FieldModel::CheckWin(bool getMistakesList) {
    if (getMistakesList && !_mistakesSet) {
        _mistakesSet.emplace();
        _mistakesSet->Reserve(levelData.cellsColors.size());  // room for every cell: no growth later
    }
    const SolutionChecker::IQuendaSolutionChecker::Input input(levelData.cellsColors, levelConfig.fieldData, levelConfig.width,
                                                               levelConfig.height);
    const bool solved = _solutionChecker.Check(input, getMistakesList ? &*_mistakesSet : nullptr);
    InvokeMistakesChanged();
    if (!solved) return false;
    InvokeWin();
    return true;
}

void FieldModel::InvokeWin() {
    _completed = true;
    win.Raise();
}

void FieldModel::InvokeMistakesChanged() { mistakesChanged.Raise(); }

void FieldModel::Dispose() {
    _stopwatch.Dispose();
    onCellChanged.Clear();
    clicksCountChanged.Clear();
    win.Clear();
    historyChanged.Clear();
}

// --- hints ---------------------------------------------------------------------------

bool FieldModel::HasHint() {
    if (!_solverStepsBuf.empty()) return true;
    TryCacheHints(_hintConfig);
    return !_solverStepsBuf.empty();
}

void FieldModel::AddHints(int count) {
    levelData.hints += count;
    hintsCountChanged.Raise(levelData.hints);
}

// Applies no lower limit: with 0 hints left the count becomes -1, so availability is for the
// caller to check.
void FieldModel::ConsumeHint() {
    levelData.hints -= 1;
    levelData.hintsUsed += 1;
    hintsCountChanged.Raise(levelData.hints);
}

// Compares in one direction only: White in hintCells means undecided and is skipped, so extra
// marks by the player do not matter. With hintCells White, Black, Gray, the cells Gray, Black,
// Gray match, but White, White, Gray do not.
bool FieldModel::MatchFieldWithActualHints(std::span<const CellState> cells, std::span<const CellState> hintCells) {
    if (hintCells.empty() || cells.empty()) return true;
    if (cells.size() != hintCells.size())
        throw Engine::ArgumentException(
            Engine::Format("The fields differ in size: {0} and {1} cells", cells.size(), hintCells.size()), "hintCells");
    for (std::size_t i = 0; i < hintCells.size(); ++i)
        if (hintCells[i] != CellState::White && cells[i] != hintCells[i]) return false;
    return true;
}

// A Black step counts as done only when all neighbours are Gray as well, because ApplyHint would
// also grey them; with one neighbour still White the step has something left to give.
bool FieldModel::PlayerCarriedOut(const Hints::SolverStepData& step) const {
    const auto& cells = levelData.cellsColors;
    const int i = step.Index;
    if (step.State == CellState::Gray) return cells[i] == CellState::Gray;
    if (step.State != CellState::Black || cells[i] != CellState::Black) return false;
    for (int neighbour : Neighbours(i))
        if (neighbour >= 0 && cells[neighbour] != CellState::Gray) return false;
    return true;
}

// The column test keeps left and right from wrapping into another row. At width 4 with 12 cells,
// index 4 gives -1, 5, 0, 8. The index is not checked, so it must lie within the field.
std::array<int, 4> FieldModel::Neighbours(int index) const {
    const int width = levelConfig.width;
    const int count = CellCount();
    const int column = index % width;
    return {column > 0 ? index - 1 : -1, column < width - 1 ? index + 1 : -1, index - width >= 0 ? index - width : -1,
            index + width < count ? index + width : -1};
}

void FieldModel::TryCacheHints(const Hints::HintConfig& config) {
    const int target = config.TargetTotalPasses;
    // A target of 0 or less adds nothing to the cache, which also keeps ApplyHint from converting
    // a negative target to an unsigned count.
    if (target <= 0 || _solverStepsBuf.size() >= static_cast<std::size_t>(target)) return;
    // The solver's field is never reset: it gathers every deduction of this game,
    // whatever the player has marked.
    if (!_hintCellsColorsBuf) _hintCellsColorsBuf.emplace(levelData.cellsColors.size(), CellState::White);
    auto& solverField = *_hintCellsColorsBuf;

    // Below the target the search goes on whatever the player has marked. Once the target is met,
    // it stops as soon as the solver's field holds a decision the player's field lacks.
    while (_nextHintPossible) {
        // While the player agrees with everything the solver decided, look further ahead.
        if (_solverStepsBuf.size() >= static_cast<std::size_t>(target) &&
            !MatchFieldWithActualHints(levelData.cellsColors, solverField))
            break;
        const int made =
            Hints::LevelBooster::TryBoost(config, levelConfig, solverField, _solutionChecker, true, &_solverStepsBuf);
        // Final for this model: the flag is never set back, so later calls skip the search and can
        // only offer undone steps.
        if (made <= 0) {
            _nextHintPossible = false;
            break;
        }
        const std::size_t carriedOutBefore = _carriedOutStepsBuf.size();
        // Walking backwards lets a step be erased without shifting those still to be visited, but
        // it collects them newest first, so the new tail is reversed afterwards. With A, B, C
        // cached and A and C carried out, C and A are appended, turned into A, C, and B stays
        // cached.
        for (std::size_t k = _solverStepsBuf.size(); k-- > 0;) {
            if (!PlayerCarriedOut(_solverStepsBuf[k])) continue;
            _carriedOutStepsBuf.push_back(_solverStepsBuf[k]);
            _solverStepsBuf.erase(_solverStepsBuf.begin() + static_cast<std::ptrdiff_t>(k));
        }
        std::reverse(_carriedOutStepsBuf.begin() + static_cast<std::ptrdiff_t>(carriedOutBefore), _carriedOutStepsBuf.end());
    }
    // The loop leaves the cache empty only when the solver is exhausted.
    if (_solverStepsBuf.empty()) OfferUndoneSteps();
}

void FieldModel::OfferUndoneSteps() {
    // Without this a player who shades a cell the solver had found and then takes it back
    // would be told there is no hint on a field that is not solved.
    std::size_t kept = 0;
    for (const Hints::SolverStepData& step : _carriedOutStepsBuf) {
        if (levelData.hintsMap[step.Index] || PlayerCarriedOut(step)) _carriedOutStepsBuf[kept++] = step;
        else
            // Its partner may be elsewhere by now: one cell per step.
            _solverStepsBuf.emplace_back(step, false);
    }
    _carriedOutStepsBuf.resize(kept);
}

// Does not use SetCell, because the hint mark must be set before the event: a listener asking
// IsHintCell then already gets true.
void FieldModel::FixCell(int index, CellState state) {
    levelData.cellsColors[index] = state;
    levelData.hintsMap[index] = true;
    onCellChanged.Raise(index);
}

void FieldModel::ApplyHint() {
    TryCacheHints(_hintConfig);
    if (_solverStepsBuf.empty()) return;

    _lastHint = _solverStepsBuf.front();
    auto& cells = levelData.cellsColors;
    const std::size_t cached = _solverStepsBuf.size();
    std::size_t n = std::min(static_cast<std::size_t>(_hintConfig.TargetTotalPasses), cached);
    int penalty = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Hints::SolverStepData step = _solverStepsBuf[k];
        const int i = step.Index;
        if (cells[i] != CellState::White) penalty += _hintConfig.WrongCellsClicksPenalty;
        else penalty += step.State == CellState::Black ? _hintConfig.BlackCellsClicksPenalty : _hintConfig.GrayCellsClicksPenalty;
        FixCell(i, step.State);

        if (step.State == CellState::Black) {
            // Left, right, up, down: a shaded cell's neighbours are kept, whatever they were.
            for (int neighbour : Neighbours(i)) {
                if (neighbour < 0) continue;
                if (cells[neighbour] == CellState::Gray && levelData.hintsMap[neighbour]) continue;
                FixCell(neighbour, CellState::Gray);
            }
        }
        // A composed step always brings its successor.
        if (n < cached && step.ComposedWithNext) ++n;
    }
    _solverStepsBuf.erase(_solverStepsBuf.begin(), _solverStepsBuf.begin() + static_cast<std::ptrdiff_t>(n));

    _stopwatch.SetTime(_stopwatch.Time() + _hintConfig.TimePenalty);
    AddClicks(penalty);
    levelData.history->SetIgnoredCells(levelData.hintsMap, cells);
    // A hint is a move of its own: what undo took back before it is not made again.
    _redoStack.clear();
    historyChanged.Raise();
}

}  // namespace Game::Field
