#pragma once

// The undo history of one game in a single fixed-size byte block, which is also what the
// save store writes into the database unchanged:
//
//     byte 0          count of snapshots held, 0 to 50
//     byte 1          S, cells per snapshot (the field's cell count)
//     2 + k * S       slot k (k = 0 .. 49), one CellState byte per cell; slot 0 is oldest
//
// The block is always 2 + 50 * S bytes (4052 for a 9 x 9 field) and is allocated once per
// game; pushes and pops copy bytes inside it. A field of more than 255 cells (up to 900, a
// 30 x 30 puzzle a player brings) has the wide form, whose snapshot size takes two bytes:
//
//     byte 0          0xFF, the mark of the wide form
//     byte 1          0
//     byte 2          count of snapshots held, 0 to 50
//     bytes 3, 4      S, least significant byte first
//     5 + k * S       slot k
//
// A reader of the narrow form alone finds a count of 255 (more than 50) and a snapshot
// size of 0 there, which fits no level, so it refuses the block rather than misreading it;
// no narrow block starts with those two bytes. Cells fixed by hints can be "ignored": they
// are left out of comparisons and restores, so undo never takes a hint back.
//
//     Game::LevelHistory history;
//     history.Init(81);
//     history.PushSnapshot(cells);              // before a move
//     history.PopSnapshot(cells, changed);      // undo

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/solution/CellState.h"

namespace Game {

class LevelHistory final {
public:
    static constexpr int MaxSnapshots = 50;
    static constexpr int HeaderSize = 2;
    static constexpr int WideHeaderSize = 5;
    static constexpr std::uint8_t WideMark = 0xFF;
    // Largest field of the narrow form, whose snapshot size is one byte.
    static constexpr int NarrowMaxCells = 255;
    // Largest field a history holds (30 x 30).
    static constexpr int MaxCells = 900;

    // The length of the block for a field of that many cells, in the form it gets.
    static int BlockLength(int cells) { return HeaderFor(cells) + MaxSnapshots * cells; }

    int Count() const;

    // Adopts a stored block. Once the history has been sized for a field, a block that
    // does not fit it (another snapshot size, a count above 50, more bytes than the block
    // holds) is not adopted: the history becomes empty for the field's size and a warning
    // is logged, since such a block would restore cells of another shape. On a history
    // not sized yet, the block's own size is taken; a block shorter than its two header
    // bytes is then an ArgumentException.
    void Init(std::span<const std::uint8_t> data);
    // OverflowException above MaxCells, ArgumentOutOfRangeException below 0.
    void Init(int cellsInSnapshot);

    // IndexOutOfRangeException when map has fewer bits than a snapshot has cells.
    void SetIgnoredCells(const std::vector<bool>& map, std::span<const CellState> cells);
    // IndexOutOfRangeException when cells is shorter than a snapshot.
    bool PushSnapshot(std::span<const CellState> cells);
    // InvalidOperationException "History is empty"; ArgumentException "Output array is
    // smaller than required". Neither changes anything.
    void PopSnapshot(std::span<CellState> output, std::vector<int>& changedIndices);

    int GetBytesLength() const;
    // ArgumentException when output is shorter than GetBytesLength().
    void GetBytes(std::span<std::uint8_t> output) const;

    int SnapshotSize() const;
    bool IsIgnored(int cell) const;

private:
    static int HeaderFor(int cells) { return cells > NarrowMaxCells ? WideHeaderSize : HeaderSize; }
    void Size(int cells);
    void ResetEmpty(int cells);
    void SetCount(int count);
    std::uint8_t* Slot(int k) { return _data.data() + _header + static_cast<std::size_t>(k) * _size; }
    const std::uint8_t* Slot(int k) const { return _data.data() + _header + static_cast<std::size_t>(k) * _size; }
    bool SlotsEqual(const std::uint8_t* a, const std::uint8_t* b) const;
    bool SlotEqualsCells(const std::uint8_t* slot, std::span<const CellState> cells) const;

    std::vector<std::uint8_t> _data;
    std::vector<bool> _ignoredCells;
    int _size = -1;  // snapshot size; -1 until sized
    int _header = HeaderSize;
};

}  // namespace Game
