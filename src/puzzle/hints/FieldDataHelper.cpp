#include "puzzle/hints/FieldDataHelper.h"

namespace Game::Hints {

void FieldDataHelper::SetBlack(std::span<CellState> colors, int i, int width, int height) {
    SetBlackInternal(colors, i, i % width, i / width, width, height);
}

void FieldDataHelper::SetBlack(std::span<CellState> colors, int x, int y, int width, int height) {
    SetBlackInternal(colors, y * width + x, x, y, width, height);
}

void FieldDataHelper::SetBlackInternal(std::span<CellState> colors, int i, int x, int y, int width, int height) {
    colors[i] = CellState::Black;
    if (x > 0) colors[i - 1] = CellState::Gray;
    if (x < width - 1) colors[i + 1] = CellState::Gray;
    if (y > 0) colors[i - width] = CellState::Gray;
    if (y < height - 1) colors[i + width] = CellState::Gray;
}

}  // namespace Game::Hints
