#pragma once

// Why a puzzle the player brings cannot be played, as data: the kind of fault and the
// values that name it, so the window can say it in the player's language while the
// command line keeps its English text.
//
//     if (item.problem.kind == PuzzleProblem::Kind::RowLength)
//         show(item.problem.source, item.problem.line, item.problem.args);   // row, count, expected

#include <string>
#include <vector>

namespace Game::Levels {

struct PuzzleProblem {
    // The values in args, in order; a window shows them after the source, when there is
    // one, and the line, where there is one.
    enum class Kind {
        None,
        Unreadable,          // the system's reason
        NeitherFileNorCode,  // (the argument is the source)
        Utf16Text,
        NoPuzzle,
        SeveralPuzzles,     // how many
        BadHeader,          // line
        NoCells,            // line; rows, columns
        TooManyCells,       // line; rows, columns, the most cells
        MissingRow,         // line; row, rows
        MissingShadingRow,  // line; row, rows
        RowLength,          // line; row, numbers, expected
        ShadingRowLength,   // line; row, cells, expected
        NotANumber,         // line; word, row
        NotAShading,        // line; word, row
        LineAfterRows,      // line
        LineAfterShading,   // line
        LineTooLong,        // line; the most bytes
        NumberOutOfRange,   // number, row, column, the largest number
        NoSolution,
        TooHardToCheck,  // the most search nodes
        CodeEmpty,
        CodeBadCharacter,      // character, position
        CodeControlCharacter,  // position
        CodeTooShort,
        CodeCheckMismatch,
        CodeNoCells,
        CodeTooManyCells,  // rows, columns, the most cells
        CodeNoNumbers,
        CodeLength,  // characters, needed
        CodeNumbersDoNotFit,
    };

    Kind kind = Kind::None;
    std::string source;  // the file's name as given, or the argument that is neither; empty for a code
    int line = 0;        // the line of a text the fault is on, 0 when none
    std::vector<std::string> args;
};

}  // namespace Game::Levels
