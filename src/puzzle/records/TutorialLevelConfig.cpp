#include "puzzle/records/TutorialLevelConfig.h"

#include <utility>

namespace Game::Levels {

TutorialLevelConfig::TutorialLevelConfig(int id, int width, int height, std::vector<int> fieldData)
    : LevelConfig(id, GameDifficulty::Easy, width, height, std::move(fieldData),
                  std::vector<int>(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), 0)) {}

}  // namespace Game::Levels
