#pragma once

// A rectangle of whole cells of the tutorial puzzle: first column x, first row y (row 0
// at the top), width and height in cells.

namespace Game::Tutorial {

struct CellRect {
    bool operator==(const CellRect&) const = default;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Game::Tutorial
