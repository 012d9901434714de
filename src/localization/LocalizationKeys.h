#pragma once

// Localisation keys that code picks by value rather than naming them where it binds a
// label: the name key of each difficulty.
//
//     localization.GetText(Localization::LocalizationKeys::Difficulty::Keys().at(GameDifficulty::Hard));

#include <map>
#include <string>

#include "puzzle/records/GameDifficulty.h"

namespace Localization::LocalizationKeys {

class Difficulty {
public:
    // Easy, Medium, Hard and Expert; None has no name.
    static const std::map<Game::Levels::GameDifficulty, std::string>& Keys();
};

}  // namespace Localization::LocalizationKeys
