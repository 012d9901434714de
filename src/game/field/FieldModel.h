#pragma once

// One puzzle while it is played: the level's numbers, the player's cells, the click
// counter, the play time, the hints (the solver's deductions cached on a field of its
// own, handing them out, their penalties), the undo history and the mistakes. Every
// change of the field goes through it, and it raises the events the field view, the game
// screen and the tutorial listen to. It reads no input: the field controller turns taps
// into calls here, the game session drives hints, undo, pause and saving.
//
//     Game::Field::FieldModel model(hintConfig, config, hintsAtStart);   // a new game
//     Engine::Subscription onCell = model.onCellChanged.Subscribe([](int cell) { ... });
//     model.StartTimeTracker();
//     model.TakeHistorySnapshot();  model.ToggleCell(i);  model.AddClicks(1);
//     model.CheckWin(highlightMistakes);                    // raises mistakesChanged, maybe win
//     if (model.HasHint()) { model.ApplyHint(); model.CheckWin(...); model.ConsumeHint(); }
//
// The model plays on levelData in place, so the save store and the statistics read what
// the player sees. Cells fixed by a hint are set in levelData.hintsMap; undo leaves them
// alone. The play time is written into levelData.timePlayed at every report of the clock
// (about once a second, and on pause and stop). Main thread only; the model stays where
// it was made (its clock calls back into it).

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "game/stopwatch/Stopwatch.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/hints/SolverStepData.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "puzzle/solution/CellIndexSet.h"
#include "puzzle/solution/CellState.h"
#include "puzzle/solution/IQuendaSolutionChecker.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace Game::Field {

class FieldModel {
public:
    // A new game: every cell White, no hint cells, counters 0, the given hints, the
    // config's time penalty per hint, an empty history; the clock at 0 s.
    // OverflowException above 900 cells; ArgumentException when the level's numbers
    // do not cover its cells.
    FieldModel(const Hints::HintConfig& hintConfig, Levels::LevelConfig config, int hintsAtStart);
    // A continued game on a stored play state, taken as it is; the clock starts at its
    // timePlayed. ArgumentException (naming what is wrong) when the play state does not
    // fit the level. Cells fixed by hints are kept out of undo from the start.
    FieldModel(const Hints::HintConfig& hintConfig, Levels::LevelConfig config, Levels::LevelData levelData);
    virtual ~FieldModel() = default;
    FieldModel(const FieldModel&) = delete;
    FieldModel& operator=(const FieldModel&) = delete;

    // --- cells -------------------------------------------------------------------------
    // Every index is 0 .. cells - 1; IndexOutOfRangeException otherwise.

    // Writes the cell and raises onCellChanged; no history, clicks or check.
    void SetCell(int index, CellState state);
    // White -> Black -> Gray -> White through SetCell. ArgumentOutOfRangeException when
    // the stored value is none of the three; nothing is written.
    void ToggleCell(int index);
    void NotifyCellChanged(int index);
    // Pushes the cells onto the history (false when they equal the newest snapshot). It
    // comes before every move, so it also forgets the moves undo took back.
    bool TakeHistorySnapshot();
    // Restores the newest snapshot (hint cells stay as they are) and raises onCellChanged
    // for each changed cell in ascending order; false when there is nothing to undo. No
    // check, no clicks. The cells undone can be made again by Redo.
    bool Undo();
    // Makes the last undone move again (hint cells stay as they are), keeping it undoable;
    // false when nothing was undone since the last move. Redo lives for this model only:
    // the stored history knows nothing of it.
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const { return !_redoStack.empty(); }
    void AddClicks(int count);
    // Judges the field; collects mistakes when asked. Raises mistakesChanged on every call,
    // then, when solved, sets Completed and raises win.
    virtual bool CheckWin(bool getMistakesList);

    // The cells last found wrong; null until a check collected mistakes.
    const CellIndexSet* Mistakes() const { return _mistakesSet ? &*_mistakesSet : nullptr; }
    const SolutionChecker::IQuendaSolutionChecker& GetSolutionChecker() const { return _solutionChecker; }
    bool Completed() const { return _completed; }
    int Width() const { return levelConfig.width; }
    int Height() const { return levelConfig.height; }
    int CellCount() const { return static_cast<int>(levelData.cellsColors.size()); }
    // The cells left of, right of, above and below index; -1 where the field ends.
    std::array<int, 4> Neighbours(int index) const;
    CellState GetCell(int index) const;
    bool IsHintCell(int index) const;

    // --- time --------------------------------------------------------------------------

    void StartTimeTracker() { _stopwatch.Start(); }
    void PauseTimeTracker() { _stopwatch.Pause(); }
    void StopTimeTracker() { _stopwatch.Stop(); }
    const Stopwatch& GetStopwatch() const { return _stopwatch; }

    // --- hints -------------------------------------------------------------------------

    // True when a deduction is cached or the solver can find one now, or, once the solver
    // has nothing more, when the player has undone a deduction it had found.
    bool HasHint();
    // Gives the next cached deduction(s): writes and fixes the cells (a shaded cell's
    // neighbours become Gray and fixed too), adds the time penalty and the clicks, and
    // keeps the fixed cells out of undo. Nothing at all when the solver has nothing. It
    // neither checks the field nor counts the hint (CheckWin, ConsumeHint).
    void ApplyHint();
    void AddHints(int count);
    // One hint fewer, one more used.
    void ConsumeHint();
    // True when hintCells is empty (no solver field yet) or cells is empty; otherwise
    // whether every cell decided in hintCells (not White) has the same state in cells.
    // ArgumentException when both are given with different lengths.
    static bool MatchFieldWithActualHints(std::span<const CellState> cells, std::span<const CellState> hintCells);

    // Deductions found and not yet given, oldest first.
    const std::vector<Hints::SolverStepData>& CachedSteps() const { return _solverStepsBuf; }
    // The solver's own field; null until the first hint search.
    const std::vector<CellState>* HintCells() const { return _hintCellsColorsBuf ? &*_hintCellsColorsBuf : nullptr; }
    bool NextHintPossible() const { return _nextHintPossible; }
    // The first deduction the last ApplyHint gave (its cell and the rule that found it);
    // none before the first hint.
    const std::optional<Hints::SolverStepData>& LastHint() const { return _lastHint; }
    const Hints::HintConfig& GetHintConfig() const { return _hintConfig; }

    // --- life cycle --------------------------------------------------------------------

    // Disposes the clock (its kill reports the time a last time, so timePlayed is
    // current) and drops the listeners of onCellChanged, clicksCountChanged and win.
    void Dispose();

    Engine::Event<int> onCellChanged;       // a cell was written or may have changed
    Engine::Event<int> clicksCountChanged;  // the new total
    Engine::Event<int> hintsCountChanged;   // the new number of available hints
    Engine::Event<> win;                    // a check found the field solved
    Engine::Event<> mistakesChanged;        // a check ran
    Engine::Event<> historyChanged;         // what undo or redo can do may have changed
    Levels::LevelConfig levelConfig;        // a copy: a TutorialLevelConfig's type is not kept
    Levels::LevelData levelData;

protected:
    void InvokeWin();
    void InvokeMistakesChanged();

private:
    void CheckIndex(int index) const;
    void StartWritingPlayTime();
    void TryCacheHints(const Hints::HintConfig& config);
    void OfferUndoneSteps();
    bool PlayerCarriedOut(const Hints::SolverStepData& step) const;
    // The hint cell's state and fix; raises onCellChanged.
    void FixCell(int index, CellState state);

    SolutionChecker::QuendaSolutionChecker _solutionChecker;
    Stopwatch _stopwatch;
    Hints::HintConfig _hintConfig;
    std::vector<int> _changedIndicesBuf;
    // The fields undo left, newest last: what Redo restores.
    std::vector<std::vector<CellState>> _redoStack;
    std::optional<CellIndexSet> _mistakesSet;
    std::optional<std::vector<CellState>> _hintCellsColorsBuf;
    std::vector<Hints::SolverStepData> _solverStepsBuf;
    // Steps dropped from the cache because the player had carried them out, oldest first.
    // The solver never finds them again, so they are offered anew once the player has
    // undone them and the solver has nothing else.
    std::vector<Hints::SolverStepData> _carriedOutStepsBuf;
    std::optional<Hints::SolverStepData> _lastHint;
    bool _nextHintPossible = true;
    bool _completed = false;

public:
    // The clock's report of the play time in seconds: adding or removing a listener here
    // adds or removes it on the clock. Clearing it would drop the model's own writer of
    // timePlayed, so remove listeners one by one.
    Engine::Event<float>& playingTimeChanged;
};

}  // namespace Game::Field
