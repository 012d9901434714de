#pragma once

// The state of one cell of a field, one byte wide. The byte values are stored in saved
// games and in the undo history, so they must never change.

#include <cstdint>

namespace Game {

enum class CellState : std::uint8_t {
    White = 0,  // untouched; counts as unshaded
    Gray = 1,   // marked as kept; counts as unshaded
    Black = 2,  // shaded
};

}  // namespace Game
