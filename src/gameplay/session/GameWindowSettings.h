#pragma once

// The request that opens the game screen: a new game of a difficulty, a given level (a
// restart, or the tutorial's scripted level), or a saved play state to continue.
// startedFrom says where the game was started (a window id, or "win_screen") for the
// analytics.
//
//     uiManager.Open<UI::Windows::GameWindowController>(Game::GameWindowSettings("menu", GameDifficulty::Easy));
//     uiManager.Open<UI::Windows::GameWindowController>(Game::GameWindowSettings("menu", config, savedData));
//
// The level and the play state are shared, so the settings copy cheaply and a
// TutorialLevelConfig keeps its type (that is what makes a game the tutorial).

#include <memory>
#include <string>

#include "puzzle/records/GameDifficulty.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"

namespace Game::Levels {
class TutorialLevelConfig;
}

namespace Game {

struct GameWindowSettings {
    GameWindowSettings() = default;
    // A new game of the difficulty.
    GameWindowSettings(std::string startedFrom, Levels::GameDifficulty difficulty);
    // The given level, from its start.
    GameWindowSettings(std::string startedFrom, std::shared_ptr<const Levels::LevelConfig> config, bool restarted);
    // The given level continued from a saved play state (not restarted).
    GameWindowSettings(std::string startedFrom, std::shared_ptr<const Levels::LevelConfig> config,
                       std::shared_ptr<Levels::LevelData> levelData);

    // The tutorial game on the tutorial script's level: startedFrom empty, not restarted.
    static GameWindowSettings GetTutorialLevel(std::shared_ptr<const Levels::TutorialLevelConfig> config);

    // Also taken from config when one is given.
    Levels::GameDifficulty difficulty = Levels::GameDifficulty::None;
    // Null: a level of difficulty is chosen by the rotation.
    std::shared_ptr<const Levels::LevelConfig> config;
    // Null: a new game. The game takes the play state over (it is moved out, the record
    // cannot be copied), so one settings value continues a game once.
    std::shared_ptr<Levels::LevelData> levelData;
    std::string startedFrom;
    bool restarted = false;
};

}  // namespace Game
