/*
 * Maps difficulties to the localisation keys of their names.
 */
#include "localization/LocalizationKeys.h"

namespace Localization::LocalizationKeys {

const std::map<Game::Levels::GameDifficulty, std::string>& Difficulty::Keys() {
    using Game::Levels::GameDifficulty;
    // Built on the first call and shared afterwards. None has no entry, so at() throws for it.
    static const std::map<GameDifficulty, std::string> keys = {
        {GameDifficulty::Easy, "difficulty.easy"},
        {GameDifficulty::Medium, "difficulty.medium"},
        {GameDifficulty::Hard, "difficulty.hard"},
        {GameDifficulty::Expert, "difficulty.expert"},
    };
    return keys;
}

}  // namespace Localization::LocalizationKeys
