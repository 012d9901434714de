#pragma once

// The puzzles the player brought from a file or a code, kept in the user database's
// "imported_levels" table (made by the user-data migration, or
// by the store itself where a user database was made again) beside the shipped levels'
// records. Keeping one gives it a level: the same puzzle kept again is the same level.
// Its id is the row's id negated, so saves, statistics and analytics, which know a level
// by id and difficulty, never take it for a shipped one; its difficulty is that of its
// size (PuzzleImport::DifficultyOfSize), so a win counts where a player would look for it.
//
//     ImportedLevelStore imported(userDb);
//     auto imported = PuzzleImport::FromArgument(argument);
//     LevelConfig level = imported.Keep(imported.level, imported.severalSolutions);
//     play(level);   // PuzzleImport::IsImported(level) is true

#include "puzzle/records/LevelConfig.h"

namespace Data::DbProviders {
class DbProviderBase;
}

namespace Game::Levels {

class ImportedLevelStore {
public:
    // The provider is kept by reference and must outlive the store.
    explicit ImportedLevelStore(Data::DbProviders::DbProviderBase& provider);

    // The level of the puzzle (its size and numbers; id and difficulty are ignored),
    // added when it is new. ArgumentException for a puzzle that has no code (outside
    // 1 to 900 cells, numbers outside 1 to 1023); the database's errors pass through.
    LevelConfig Keep(const LevelConfig& puzzle, bool severalSolutions);

    // How many puzzles are kept.
    int Count();

private:
    void EnsureTable();

    Data::DbProviders::DbProviderBase& _provider;
    bool _tableReady = false;
};

}  // namespace Game::Levels
