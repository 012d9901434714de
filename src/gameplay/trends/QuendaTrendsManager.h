#pragma once

// The game's trends, most special first: the first win of all, a milestone of wins at
// the difficulty, a streak of wins, a very fast, fast or slow game, and the default
// line that always applies. The services registry holds one for the whole run.

#include "gameplay/trends/TrendsManager.h"

namespace Game::Trends {

class QuendaTrendsManager final : public TrendsManager {
public:
    explicit QuendaTrendsManager(const Localization::LocalizationManager& localization);
};

}  // namespace Game::Trends
