#pragma once

// A puzzle the player brings: the text of a file in quenda-solve's format, or a puzzle
// code (App::PuzzleSource reads the file). Everything is checked before the game shows
// it: a text that holds no single well-formed puzzle, a code that does not decode,
// numbers outside the code's range and a puzzle without a solution are errors naming the
// problem; a puzzle with several solutions is read, and the game plays it with hints off
// (no hint could say which of the answers a cell belongs to).
//
//     auto imported = PuzzleImport::FromCode(code);
//     if (!imported.Ok()) { report(imported.error); return; }
//     play(imported.level, imported.severalSolutions);

#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/records/GameDifficulty.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/PuzzleProblem.h"

namespace Game::Levels {

class PuzzleImport {
public:
    struct Result {
        LevelConfig level;  // id 0, difficulty None
        bool severalSolutions = false;
        std::string error;      // empty when the puzzle can be played
        PuzzleProblem problem;  // the error's kind and values, for a text in the player's language
        bool Ok() const { return error.empty(); }
    };

    // The exact solver's work limit (search nodes and probes) when it counts a brought
    // puzzle's solutions: a field made to be hard is refused after about half a second
    // rather than holding the game up; puzzles made to need deep search take about ten
    // thousand.
    static constexpr std::int64_t MaxSearchNodes = 500000;

    PuzzleImport() = delete;

    // One puzzle in quenda-solve's text format (without shading).
    static Result FromText(std::string_view text);
    static Result FromCode(std::string_view code);
    // The checks every source shares: the numbers and the solutions, counted within
    // maxSearchWork (a test gives a smaller one).
    static Result Check(LevelConfig level, std::int64_t maxSearchWork = MaxSearchNodes);

    // Whether the exact solver finds a second solution, or cannot tell within
    // MaxSearchNodes (the game then plays without hints).
    static bool HasSeveralSolutions(const LevelConfig& level);
    // A kept imported puzzle's level (ImportedLevelStore): its id is negative.
    static bool IsImported(const LevelConfig& level) { return level.id < 0; }

    // The difficulty whose shipped sizes a puzzle of this size stands among, by its cell
    // count: Easy from 25 (5x5) to 48, Medium from 49 (7x7) to 80, Hard from 81 (9x9) to
    // 120, Expert from 121 (11x11) to 225 (15x15); None below or above, where no
    // difficulty's records would compare with it.
    static GameDifficulty DifficultyOfSize(int width, int height);
    // The difficulty whose hint settings such a game uses: that of its size, else the
    // nearest one.
    static GameDifficulty HintDifficultyOfSize(int width, int height);
};

}  // namespace Game::Levels
