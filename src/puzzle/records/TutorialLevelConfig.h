#pragma once

// The level of the interactive tutorial. It adds nothing to LevelConfig: its type alone
// tells the game session that it hosts the tutorial (test with dynamic_cast).

#include <vector>

#include "puzzle/records/LevelConfig.h"

namespace Game::Levels {

class TutorialLevelConfig final : public LevelConfig {
public:
    TutorialLevelConfig() = default;
    // Difficulty Easy and an all-zero cellsColors of width * height entries, as the
    // tutorial script builds it.
    TutorialLevelConfig(int id, int width, int height, std::vector<int> fieldData);
};

}  // namespace Game::Levels
