#pragma once

// What the trends look at after a won game: its play time and difficulty, and the
// player's record with that game already counted (wins at the difficulty, wins over
// all difficulties, the current streak of wins). The win screen fills it from the
// statistics store and hands it to TrendsManager::GetTrend.

#include "puzzle/records/GameDifficulty.h"

namespace Game::Trends {

struct TrendRequestData {
    // Seconds of play.
    float Time = 0.0f;
    Game::Levels::GameDifficulty Difficulty = Game::Levels::GameDifficulty::None;
    int WinsAtDifficulty = 0;
    int WinsTotal = 0;
    int WinStreak = 0;
};

}  // namespace Game::Trends
