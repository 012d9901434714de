#pragma once

// The undo store of one game, as the play state sees it. Its one implementation is
// LevelHistory, whose byte block is also the stored form of the history.

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/solution/CellState.h"

namespace Game {

class ILevelHistory {
public:
    virtual ~ILevelHistory() = default;

    // Number of snapshots held, 0 to 50.
    virtual int Count() const = 0;
    // Adopts a stored block (count byte, snapshot size byte, slots).
    virtual void Init(std::span<const std::uint8_t> data) = 0;
    // Starts empty for fields of that many cells.
    virtual void Init(int cellsInSnapshot) = 0;
    // Cells whose bit is set are left out of every comparison and restore; snapshots that
    // no longer differ from their predecessor are dropped.
    virtual void SetIgnoredCells(const std::vector<bool>& map, std::span<const CellState> cells) = 0;
    // Returns true when a snapshot was stored (false when it equals the newest one).
    virtual bool PushSnapshot(std::span<const CellState> cells) = 0;
    // Restores the newest snapshot into output, appending every index it changed.
    virtual void PopSnapshot(std::span<CellState> output, std::vector<int>& changedIndices) = 0;
    virtual int GetBytesLength() const = 0;
    virtual void GetBytes(std::span<std::uint8_t> output) const = 0;
};

}  // namespace Game
