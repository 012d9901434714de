#pragma once

// A puzzle made by PuzzleGenerator: a square field of numbers and its unique solution.

#include <cstdint>
#include <vector>

namespace Tools::LevelGen {

struct GeneratedPuzzle {
    int size = 0;                        // the field is size x size
    std::vector<int> numbers;            // row-major, 1 .. size
    std::vector<std::uint8_t> solution;  // 1 = shaded
};

}  // namespace Tools::LevelGen
