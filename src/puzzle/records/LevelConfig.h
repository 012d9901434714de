#pragma once

// The identity and content of one puzzle: which level of which difficulty it is, its size
// and the number in every cell (row-major, index = row * width + column). The level source
// makes these from the levels database, the tutorial script makes a TutorialLevelConfig;
// the saved game stores one as JSON with the member names of these fields, in this order.

#include <optional>
#include <vector>

#include "puzzle/records/GameDifficulty.h"

namespace Game::Levels {

class LevelConfig {
public:
    LevelConfig() = default;
    LevelConfig(int id, GameDifficulty difficulty, int width, int height, std::vector<int> fieldData,
                std::optional<std::vector<int>> cellsColors = std::nullopt);
    virtual ~LevelConfig() = default;
    LevelConfig(const LevelConfig&) = default;
    LevelConfig(LevelConfig&&) = default;
    LevelConfig& operator=(const LevelConfig&) = default;
    LevelConfig& operator=(LevelConfig&&) = default;

    int CellCount() const { return width * height; }

    int id = 0;
    GameDifficulty difficulty = GameDifficulty::None;
    int width = 0;
    int height = 0;
    std::vector<int> fieldData;
    // Absent for database levels, all zero for the tutorial; nothing reads it.
    std::optional<std::vector<int>> cellsColors;
};

}  // namespace Game::Levels
