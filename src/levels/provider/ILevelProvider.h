#pragma once

// The source of levels: one level by id, or a random level of a difficulty that the
// player has not met in the current cycle. The game session asks it whenever a new game
// starts; the user-data migration asks it for levels by id.
//
//     Game::Levels::LevelConfig config;
//     bool everyLevelPlayed = false;
//     if (!levels.TryGetExcludedOrAny(difficulty, excluded, everyLevelPlayed, config)) ...

#include <optional>
#include <span>
#include <utility>

#include "puzzle/records/GameDifficulty.h"
#include "puzzle/records/LevelConfig.h"

namespace Game::Levels {

class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;

    // The level with that id, into config; false (config reset) when there is none.
    // ArgumentException "Difficulty required" for None.
    virtual bool TryGet(int id, GameDifficulty difficulty, LevelConfig& config) = 0;

    // A random level of the difficulty whose id is not in exclude; when exclude covers
    // every level, a random level of all of them, with anyReturned set so that the caller
    // can start a new cycle. ArgumentException "Difficulty required" for None.
    virtual bool TryGetExcludedOrAny(GameDifficulty difficulty, std::span<const int> exclude, bool& anyReturned,
                                     LevelConfig& config) = 0;

    // The shortest and the longest side of the difficulty's levels, for showing the grid
    // sizes; none when the source cannot tell.
    virtual std::optional<std::pair<int, int>> SideRange(GameDifficulty) { return std::nullopt; }
};

}  // namespace Game::Levels
