#pragma once

// The free hints a new game starts with, per difficulty, as the first upgrade step needs
// them to fill the hint column of an unfinished game: FreeHintsPerLevel once the player
// has completed 3 games, FreeHintsPerLevelNoWins before. Start-up looks them up in the
// hint settings asset; a difficulty without settings throws (and fails the step).

#include <functional>

#include "levels/records/GameDifficulty.h"

namespace Data::User::Migration {

struct MigrationHintSettings {
    int FreeHintsPerLevel = 0;
    int FreeHintsPerLevelNoWins = 0;
};

using HintSettingsLookup = std::function<MigrationHintSettings(Game::Levels::GameDifficulty difficulty)>;

}  // namespace Data::User::Migration
