#include "puzzle/records/LevelData.h"

#include <cstdint>

#include "engine/core/Exceptions.h"
#include "puzzle/history/LevelHistory.h"

namespace Game::Levels {

LevelData::LevelData() : history(std::make_unique<LevelHistory>()) {}

LevelData::LevelData(const LevelConfig& config, float hintTimePenalty, int hintsAtStart)
    : hints(hintsAtStart), _timePenalty(hintTimePenalty) {
    if (config.width < 0 || config.height < 0)
        throw Engine::ArgumentOutOfRangeException("config", "Width and height can't be lower than 0");
    const std::int64_t cells = static_cast<std::int64_t>(config.width) * config.height;
    if (cells > LevelHistory::MaxCells) throw Engine::OverflowException();
    const auto n = static_cast<std::size_t>(cells);
    cellsColors.assign(n, CellState::White);
    hintsMap.assign(n, false);
    auto newHistory = std::make_unique<LevelHistory>();
    newHistory->Init(static_cast<int>(cells));
    history = std::move(newHistory);
}

bool LevelData::TakeHistorySnapshot() { return history->PushSnapshot(cellsColors); }

bool LevelData::Undo(std::vector<int>& changedIndices) {
    if (history->Count() == 0) return false;
    history->PopSnapshot(cellsColors, changedIndices);
    return true;
}

float LevelData::TimeWithoutPenalties() const { return timePlayed - _timePenalty * static_cast<float>(hintsUsed); }

}  // namespace Game::Levels
