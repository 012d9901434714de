#include "puzzle/records/GameDifficulty.h"

namespace Game::Levels {

std::string_view ToString(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::None:
            return "None";
        case GameDifficulty::Easy:
            return "Easy";
        case GameDifficulty::Medium:
            return "Medium";
        case GameDifficulty::Hard:
            return "Hard";
        case GameDifficulty::Expert:
            return "Expert";
    }
    return "Unknown";
}

}  // namespace Game::Levels
