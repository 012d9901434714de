#pragma once

// ILevelProvider over the read-only levels database: one table per difficulty ("easy",
// "medium", "hard", "expert") with the columns id, width, height and field_data (the cell
// numbers as comma-separated decimals, row-major). Level rotation, as the game session
// runs it for every new game that is not a restart:
//
//     auto excluded = saves.GetExcludedLevels(difficulty);
//     if (!levels.TryGetExcludedOrAny(difficulty, excluded, everyLevelPlayed, config))
//         throw Engine::InvalidOperationException("Can't get level config");
//     if (everyLevelPlayed) saves.ClearExcludedLevels(difficulty);
//     saves.AddExcludedLevel(config.difficulty, config.id);
//
// A row that cannot make a playable level (field_data that is not a list of integers, or
// whose count is not width x height) is a FormatException naming the level and table.

#include <string_view>

#include "levels/provider/ILevelProvider.h"

namespace Data::DbProviders {
class LevelsDbProvider;
}
namespace Engine {
class Random;
}

namespace Game::Levels {

class SqliteLevelProvider final : public ILevelProvider {
public:
    // Both are kept by reference and must outlive the provider; random draws the levels
    // (the engine's shared generator, so a seeded run draws the same levels).
    SqliteLevelProvider(Data::DbProviders::LevelsDbProvider& provider, Engine::Random& random);

    bool TryGet(int id, GameDifficulty difficulty, LevelConfig& config) override;
    bool TryGetExcludedOrAny(GameDifficulty difficulty, std::span<const int> exclude, bool& anyReturned,
                             LevelConfig& config) override;
    std::optional<std::pair<int, int>> SideRange(GameDifficulty difficulty) override;

    // The table of a difficulty: "easy", "medium", "hard" or "expert".
    // ArgumentOutOfRangeException naming "difficulty" for any other value.
    static std::string_view GetTableName(GameDifficulty difficulty);
    // The level one row makes (TryGet's reading of a row): FormatException, or
    // OverflowException for a number past 32 bits, naming the level and its table when the
    // row cannot make a playable level.
    static LevelConfig LevelFromRow(int id, GameDifficulty difficulty, int width, int height, std::string_view fieldData);

private:
    Data::DbProviders::LevelsDbProvider& _provider;
    Engine::Random& _random;
};

}  // namespace Game::Levels
