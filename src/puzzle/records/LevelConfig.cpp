#include "puzzle/records/LevelConfig.h"

#include <utility>

namespace Game::Levels {

LevelConfig::LevelConfig(int id, GameDifficulty difficulty, int width, int height, std::vector<int> fieldData,
                         std::optional<std::vector<int>> cellsColors)
    : id(id),
      difficulty(difficulty),
      width(width),
      height(height),
      fieldData(std::move(fieldData)),
      cellsColors(std::move(cellsColors)) {}

}  // namespace Game::Levels
