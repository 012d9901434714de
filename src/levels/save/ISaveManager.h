#pragma once

// The store of the one unfinished game and of the recently played levels per difficulty
// (the excluded list that drives the level rotation). The game session saves while a
// game runs and deletes the save on a win; the main menu asks whether a save exists and
// loads it to continue.
//
//     saves.Save(config, levelData, fieldChanged ? SaveMode::ProgressAndTime : SaveMode::TimeOnly);
//     Game::Levels::LevelConfig config;
//     Game::Levels::LevelData data;
//     if (saves.TryLoad(config, data)) continue the game;

#include <vector>

#include "levels/save/SaveMode.h"
#include "puzzle/records/GameDifficulty.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"

namespace Game::Levels {

class ISaveManager {
public:
    virtual ~ISaveManager() = default;

    virtual bool UnfinishedGameExists() = 0;
    // The saved game into both records; false (records untouched) when there is none.
    virtual bool TryLoad(LevelConfig& levelConfig, LevelData& levelData) = 0;
    // Writes the game over whatever game the store held. With no save yet, the whole game
    // is written whatever the mode.
    virtual void Save(const LevelConfig& levelConfig, const LevelData& levelData, SaveMode saveMode) = 0;
    virtual void DeleteSave() = 0;

    // The ids of the difficulty's recently played levels, in the order stored.
    virtual std::vector<int> GetExcludedLevels(GameDifficulty difficulty) = 0;
    virtual void AddExcludedLevel(GameDifficulty difficulty, int id) = 0;
    virtual void ClearExcludedLevels(GameDifficulty difficulty) = 0;
};

}  // namespace Game::Levels
