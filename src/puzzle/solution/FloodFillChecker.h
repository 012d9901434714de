#pragma once

// The connectivity rule of a field and the two searches built on it: the Black cells that
// separate unshaded regions (the mistakes a player is shown), and the chain test the
// solver uses before shading a cell.
//
// The work buffers (one byte per cell and an index queue) are kept per thread and reused,
// so a check allocates nothing once they have grown to the largest field seen; their
// content means nothing between calls.
//
//     bool connected = FloodFillChecker::Check(colors, width, height, &mistakes);
//     bool wouldSplit = FloodFillChecker::CheckChainIsolationIfWillMarked(colors, width, height, cell);

#include <span>

#include "puzzle/solution/CellIndexSet.h"
#include "puzzle/solution/CellState.h"

namespace Game::SolutionChecker {

class FloodFillChecker {
public:
    FloodFillChecker() = delete;

    // True when at least one cell is not Black.
    static bool CanCheck(std::span<const CellState> colors);

    // True when every unshaded cell is reached from the first cell that is not Black; false
    // when there is no such cell. With mistakesOutput, adds every Black cell that touches
    // two or more unshaded regions (the set is not emptied here).
    static bool Check(std::span<const CellState> colors, int width, int height, CellIndexSet* mistakesOutput);
    // The same from a given start cell: ArgumentOutOfRangeException ("startFrom") outside
    // 0 .. width * height - 1.
    static bool Check(std::span<const CellState> colors, int width, int height, int startFrom, CellIndexSet* mistakesOutput);

    // True when shading startIndex (Black or not yet) would join Black cells into a
    // diagonal chain that runs from border to border or closes a loop, cutting off
    // unshaded cells.
    static bool CheckChainIsolationIfWillMarked(std::span<const CellState> colors, int width, int height, int startIndex);

private:
    static void Init(int width, int height);
    static void Flood(int startFrom, int width, int cells);
    static bool AnyUnreached(int cells);
    static void CollectSeparators(int width, int height, CellIndexSet& output);
    static void RequireCells(std::span<const CellState> colors, int width, int height);
};

}  // namespace Game::SolutionChecker
