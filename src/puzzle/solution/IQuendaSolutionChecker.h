#pragma once

// Decides whether a field is solved: no number repeats among the unshaded cells of a row
// or column, no two Black cells touch along a side, and the unshaded cells (at least one)
// form one region connected through sides.
//
// Without a mistakes set the check stops at the first broken rule. With one, the set is
// emptied and filled with the cells a player can be shown as wrong: both cells of every
// side-touching Black pair, and every Black cell that separates unshaded regions.
// Repeated numbers make a field unsolved but are never listed.
//
//     Game::SolutionChecker::QuendaSolutionChecker checker;
//     bool solved = checker.Check({colors, numbers, width, height}, &mistakes);

#include <span>

#include "puzzle/records/LevelConfig.h"
#include "puzzle/solution/CellIndexSet.h"
#include "puzzle/solution/CellState.h"

namespace Game::SolutionChecker {

class IQuendaSolutionChecker {
public:
    // What to judge. It views the caller's arrays, which must outlive the call and hold at
    // least Width * Height entries each (row-major).
    struct Input {
        Input(std::span<const CellState> colors, std::span<const int> fieldData, int width, int height)
            : Width(width), Height(height), Colors(colors), FieldData(fieldData) {}
        // A level's size and numbers with a separate field, as the hint solver uses it.
        Input(const Levels::LevelConfig& level, std::span<const CellState> colors)
            : Width(level.width), Height(level.height), Colors(colors), FieldData(level.fieldData) {}

        int Width;
        int Height;
        std::span<const CellState> Colors;
        std::span<const int> FieldData;
    };

    virtual ~IQuendaSolutionChecker() = default;

    // True when solved. mistakesOut may be null (first-mistake mode). Arrays shorter than
    // Width * Height are an IndexOutOfRangeException.
    virtual bool Check(Input input, CellIndexSet* mistakesOut) const = 0;
};

}  // namespace Game::SolutionChecker
