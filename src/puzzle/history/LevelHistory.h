#pragma once

// The undo history of one game in a single fixed-size byte block, which is also what the
// save store writes into the database unchanged:
//
//     byte 0          count of snapshots held, 0 to 50
//     byte 1          S, cells per snapshot (the field's cell count)
//     2 + k * S       slot k (k = 0 .. 49), one CellState byte per cell; slot 0 is oldest
//
// The block is always 2 + 50 * S bytes (4052 for a 9 x 9 field) and is allocated once per
// game; pushes and pops copy bytes inside it. Cells fixed by hints can be "ignored": they
// are left out of comparisons and restores, so undo never takes a hint back.
//
//     Game::LevelHistory history;
//     history.Init(81);
//     history.PushSnapshot(cells);              // before a move
//     history.PopSnapshot(cells, changed);      // undo

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/history/ILevelHistory.h"

namespace Game {

class LevelHistory final : public ILevelHistory {
public:
    static constexpr int MaxSnapshots = 50;
    static constexpr int HeaderSize = 2;
    // Largest field a history can hold: the snapshot size is stored in one byte.
    static constexpr int MaxCells = 255;

    int Count() const override;

    // Adopts a stored block. Once the history has been sized for a field, a block that
    // does not fit it (another snapshot size, a count above 50, more bytes than the block
    // holds) is not adopted: the history becomes empty for the field's size and a warning
    // is logged, since such a block would restore cells of another shape. On a history
    // not sized yet, the block's own size is taken; a block shorter than its two header
    // bytes is then an ArgumentException.
    void Init(std::span<const std::uint8_t> data) override;
    // OverflowException for 256 cells or more, ArgumentOutOfRangeException below 0.
    void Init(int cellsInSnapshot) override;

    // IndexOutOfRangeException when map has fewer bits than a snapshot has cells.
    void SetIgnoredCells(const std::vector<bool>& map, std::span<const CellState> cells) override;
    // IndexOutOfRangeException when cells is shorter than a snapshot.
    bool PushSnapshot(std::span<const CellState> cells) override;
    // InvalidOperationException "History is empty"; ArgumentException "Output array is
    // smaller than required". Neither changes anything.
    void PopSnapshot(std::span<CellState> output, std::vector<int>& changedIndices) override;

    int GetBytesLength() const override;
    // ArgumentException when output is shorter than GetBytesLength().
    void GetBytes(std::span<std::uint8_t> output) const override;

    int SnapshotSize() const;
    bool IsIgnored(int cell) const;

private:
    void Size(int cells);
    void ResetEmpty(int cells);
    std::uint8_t* Slot(int k) { return _data.data() + HeaderSize + k * SnapshotSize(); }
    const std::uint8_t* Slot(int k) const { return _data.data() + HeaderSize + k * SnapshotSize(); }
    bool SlotsEqual(const std::uint8_t* a, const std::uint8_t* b) const;
    bool SlotEqualsCells(const std::uint8_t* slot, std::span<const CellState> cells) const;

    std::vector<std::uint8_t> _data;
    std::vector<bool> _ignoredCells;
};

}  // namespace Game
