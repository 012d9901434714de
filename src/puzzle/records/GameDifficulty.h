#pragma once

// The difficulty of a level; also the number of its table in the levels database and the
// value stored with saved games and statistics, so the values must never change. None
// means no difficulty was chosen and is never the difficulty of a level.

#include <cstdint>
#include <string_view>

namespace Game::Levels {

enum class GameDifficulty : std::int32_t {
    None = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    Expert = 4,
};

// The enumerator's name ("Easy"); "Unknown" for a value outside the enumeration.
std::string_view ToString(GameDifficulty difficulty);

}  // namespace Game::Levels
