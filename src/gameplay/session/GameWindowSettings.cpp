#include "gameplay/session/GameWindowSettings.h"

#include "puzzle/records/TutorialLevelConfig.h"

namespace Game {

GameWindowSettings::GameWindowSettings(std::string startedFrom, Levels::GameDifficulty difficulty)
    : difficulty(difficulty), startedFrom(std::move(startedFrom)) {}

GameWindowSettings::GameWindowSettings(std::string startedFrom, std::shared_ptr<const Levels::LevelConfig> config, bool restarted)
    : difficulty(config ? config->difficulty : Levels::GameDifficulty::None),
      config(std::move(config)),
      startedFrom(std::move(startedFrom)),
      restarted(restarted) {}

GameWindowSettings::GameWindowSettings(std::string startedFrom, std::shared_ptr<const Levels::LevelConfig> config,
                                       std::shared_ptr<Levels::LevelData> levelData)
    : difficulty(config ? config->difficulty : Levels::GameDifficulty::None),
      config(std::move(config)),
      levelData(std::move(levelData)),
      startedFrom(std::move(startedFrom)) {}

GameWindowSettings GameWindowSettings::GetTutorialLevel(std::shared_ptr<const Levels::TutorialLevelConfig> config) {
    return GameWindowSettings("", std::shared_ptr<const Levels::LevelConfig>(std::move(config)), false);
}

}  // namespace Game
