#pragma once

// The large puzzles the exact solver is measured on, made here rather than shipped: the
// level generator's unique puzzles from 16 x 16 to 30 x 30, and "near puzzles", shuffled
// Latin squares with a few cells overwritten, which usually have several solutions or none
// and so make the search prove more. The same seeds give the same set on every machine.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "PuzzleGenerator.h"

namespace Bench {

struct LargePuzzle {
    std::string name;
    int size = 0;
    std::vector<int> numbers;
};

inline std::vector<LargePuzzle> MakeLargePuzzles(int perSize = 6) {
    std::vector<LargePuzzle> out;
    Tools::LevelGen::PuzzleGenerator generator;
    for (const int size : {16, 18, 20, 22, 25, 28, 30}) {
        int made = 0;
        for (std::uint64_t k = 0; made < perSize && k < 100; ++k) {
            auto p = generator.Generate(size, Tools::LevelGen::PuzzleGenerator::DeriveSeed(2027, size, k));
            if (!p) continue;
            out.push_back({"generated " + std::to_string(size) + "x" + std::to_string(size) + " #" + std::to_string(k), size,
                           std::move(p->numbers)});
            ++made;
        }
    }
    std::mt19937 rng(2027);
    for (const int size : {16, 20, 25, 30}) {
        for (const int percent : {3, 6, 10}) {
            for (int k = 0; k < perSize / 2; ++k) {
                std::vector<int> rows(size), symbols(size);
                for (int i = 0; i < size; ++i) rows[i] = symbols[i] = i;
                std::shuffle(rows.begin(), rows.end(), rng);
                std::shuffle(symbols.begin(), symbols.end(), rng);
                std::uniform_int_distribution<int> value(1, size), chance(0, 99);
                LargePuzzle p{"near " + std::to_string(size) + "x" + std::to_string(size) + " " + std::to_string(percent) +
                                  "% #" + std::to_string(k),
                              size, std::vector<int>(static_cast<std::size_t>(size) * size)};
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        p.numbers[y * size + x] = chance(rng) < percent ? value(rng) : symbols[(x + rows[y]) % size] + 1;
                out.push_back(std::move(p));
            }
        }
    }
    return out;
}

}  // namespace Bench
