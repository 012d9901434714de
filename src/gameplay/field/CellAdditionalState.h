#pragma once

// The overlay a cell view shows over its state: none, a mistake, or a confirmed move.
// Only the view knows it; the field model never stores it.

#include <cstdint>

namespace Game::Field {

enum class CellAdditionalState : std::uint8_t {
    None = 0,
    Error = 1,
    Right = 2,
};

}  // namespace Game::Field
