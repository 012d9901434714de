#pragma once

// The state of one game in progress: play time, clicks, the player's cells, the cells
// fixed by hints, the hint counters and the undo history. The field model plays on it in
// place and the save store, statistics and analytics read the same record.
//
//     Game::Levels::LevelData data(config, hintConfig.TimePenalty, hintsAtStart);
//     data.TakeHistorySnapshot();   // before a move
//     data.Undo(changed);           // false when there is nothing to undo

#include <memory>
#include <vector>

#include "puzzle/history/LevelHistory.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/solution/CellState.h"

namespace Game::Levels {

class LevelData {
public:
    // An empty record with a new, uninitialised history; the save store fills it.
    LevelData();
    // A new game: every cell White, no hint cells, counters 0, an empty history for the
    // level's cell count. OverflowException above LevelHistory::MaxCells (900).
    LevelData(const LevelConfig& config, float hintTimePenalty, int hintsAtStart);

    LevelData(LevelData&&) noexcept = default;
    LevelData& operator=(LevelData&&) noexcept = default;

    // Pushes cellsColors onto the history; false when it equals the newest snapshot.
    bool TakeHistorySnapshot();
    // Pops the newest snapshot into cellsColors, appending the changed indices; false
    // when the history is empty.
    bool Undo(std::vector<int>& changedIndices);
    // timePlayed less the hint penalties; equal to timePlayed for a loaded game, whose
    // penalty is not stored.
    float TimeWithoutPenalties() const;

    float timePlayed = 0.0f;
    int clickCount = 0;
    std::vector<CellState> cellsColors;
    std::vector<bool> hintsMap;
    int hints = 0;
    int hintsUsed = 0;
    std::unique_ptr<LevelHistory> history;

private:
    float _timePenalty = 0.0f;
};

}  // namespace Game::Levels
