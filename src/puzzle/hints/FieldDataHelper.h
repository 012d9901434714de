#pragma once

// Shading a cell of a solver's field: the cell becomes Black and every existing orthogonal
// neighbour Gray, whatever it was, since a shaded cell's neighbours must stay unshaded.

#include <span>

#include "puzzle/solution/CellState.h"

namespace Game::Hints {

class FieldDataHelper {
public:
    FieldDataHelper() = delete;

    static void SetBlack(std::span<CellState> colors, int i, int width, int height);
    static void SetBlack(std::span<CellState> colors, int x, int y, int width, int height);
    // i must be y * width + x; callers that know both save the division.
    static void SetBlackInternal(std::span<CellState> colors, int i, int x, int y, int width, int height);
};

}  // namespace Game::Hints
