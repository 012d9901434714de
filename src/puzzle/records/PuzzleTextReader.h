#pragma once

// Reads puzzles written as text, as quenda-solve takes them from players and from other
// collections. Puzzles are blocks of lines separated by blank lines; each block is
//
//     5 5              the number of rows, then of columns
//     1 2 3 4 5        one line per row, the numbers separated by blanks
//     ...
//     x - - x -        only when shadings are expected: one line per row, x = shaded
//     ...
//
// A block that is malformed (a row of the wrong length, a word that is not a number, more
// than 900 cells, a missing row) becomes an item with an error naming the puzzle's number
// and line; the remaining blocks are still read.
//
//     for (const auto& item : PuzzleTextReader::Read(text, false))
//         if (item.Ok()) solve(item.level); else report(item.error);

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/PuzzleProblem.h"
#include "puzzle/solution/CellState.h"

namespace Game::Levels {

class PuzzleTextReader {
public:
    struct Item {
        int number = 0;                  // 1 for the first puzzle of the text
        int line = 0;                    // line of the puzzle's header, or of the error when there is one
        LevelConfig level;               // id = number, difficulty None
        std::vector<CellState> shading;  // Black or White per cell, when shadings are expected
        std::string error;               // empty when the puzzle was read; else "puzzle 2, line 7: ..."
        PuzzleProblem problem;           // the error's kind and values (its line; no source)

        bool Ok() const { return error.empty(); }
    };

    // As many cells as a game holds (a 30 x 30 puzzle).
    static constexpr int MaxCells = 900;
    // Longer than any row of a 900-cell puzzle can be (900 numbers of four digits and
    // their blanks): such a line is an error of its puzzle, and is never split into words.
    static constexpr std::size_t MaxLineBytes = 8192;

    // A UTF-8 byte-order mark at the start is skipped.

    static std::vector<Item> Read(std::string_view text, bool withShading);
};

}  // namespace Game::Levels
