#pragma once

// The player's record of finished and abandoned games, kept in the user database and
// computed by SQL on every question; nothing is cached. The game screen records wins,
// the main menu records abandoned games, the statistics window reads and resets a
// difficulty, the win screen and the rate-us request read the streak and the total.
//
//     stats.AddCompletedLevel(config, levelData);
//     int streak = stats.GetWinStreak();

#include "puzzle/records/GameDifficulty.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "statistics/StatisticsData.h"

namespace Statistics {

class IStatisticsManager {
public:
    virtual ~IStatisticsManager() = default;

    virtual StatisticsData GetStatistics(Game::Levels::GameDifficulty difficulty) = 0;
    // Games of any difficulty won since the last abandoned one (all, when none was).
    virtual int GetWinStreak() = 0;
    // Games won, over all difficulties.
    virtual int GetWinsTotal() = 0;
    // Records a won game: the level's id and difficulty, its play time and clicks, now.
    virtual void AddCompletedLevel(const Game::Levels::LevelConfig& levelConfig, const Game::Levels::LevelData& levelData) = 0;
    // Records a game abandoned unfinished.
    virtual void AddStartedLevel(int levelId, Game::Levels::GameDifficulty difficulty) = 0;
    // Forgets every game of the difficulty.
    virtual void Clear(Game::Levels::GameDifficulty difficulty) = 0;
};

}  // namespace Statistics
