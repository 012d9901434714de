#pragma once

// A puzzle written as a short code a player can pass on: letters and digits only, the
// size and the numbers, and a check character that catches any one mistyped character.
//
//     std::string code = PuzzleCode::Encode(level.width, level.height, level.fieldData);
//     auto decoded = PuzzleCode::Decode(code);     // decoded.error names what is wrong
//     if (decoded.Ok()) play(decoded.level);
//
// Layout, in the 32 symbols 0-9 and A-Z without I, L, O and U (read back in either case,
// with I and L taken as 1 and O as 0): two symbols each for the width, the height and the
// largest number R (1 to 1023), then the numbers as one number in base R (each cell's
// number minus 1, the first cell most significant) written in base 32 with as many symbols
// as R^cells - 1 needs, then the check symbol: the sum of every symbol's value times 1, 3,
// 5, ... by position, modulo 32. The odd weights make every change of a single symbol
// change the sum.

#include <span>
#include <string>
#include <string_view>

#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/PuzzleProblem.h"

namespace Game::Levels {

class PuzzleCode {
public:
    static constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // As many cells as a game holds (a 30 x 30 puzzle).
    static constexpr int MaxCells = 900;
    static constexpr int MaxNumber = 1023;

    struct Decoded {
        LevelConfig level;      // id 0, difficulty None
        std::string error;      // empty when the code was read
        PuzzleProblem problem;  // the error's kind and values (no source: a code is not shown back)
        bool Ok() const { return error.empty(); }
    };

    PuzzleCode() = delete;

    // ArgumentException naming the problem when a side is below 1, the field has more than
    // MaxCells cells, the numbers do not cover it, or a number is outside 1..MaxNumber.
    static std::string Encode(int width, int height, std::span<const int> numbers);
    // Never throws; white space around the code is ignored.
    static Decoded Decode(std::string_view code);
    // Whether text is made only of the code's letters and digits (a command-line argument
    // that could be a code rather than a file name).
    static bool LooksLikeCode(std::string_view text);
};

}  // namespace Game::Levels
