#pragma once

// How much of a game a save writes. The values are part of the save store's contract
// with the game session, so they must not change.

#include <cstdint>

namespace Game::Levels {

enum class SaveMode : std::int32_t {
    All = 0,              // every column, the level record included
    ProgressAndTime = 1,  // everything but the level record
    TimeOnly = 2,         // the play time only
};

}  // namespace Game::Levels
