#pragma once

// Makes one puzzle with exactly one solution from a seed: a random Latin square, a random
// maximal shading that obeys the rules (no cell can be added), the shaded cells
// renumbered so each repeats an unshaded number of its row or column, then repairs driven
// by the exact solver until no second shading is left that keeps the game's three rules
// (ExactSolver::Counting::AnyShading), extra harmless shaded cells included. The same seed and size always give the same puzzle,
// so the level generator can hand seeds to threads in any order.
//
//     Tools::LevelGen::PuzzleGenerator gen;
//     if (auto p = gen.Generate(9, seed)) store(p->numbers, p->solution);

#include <cstdint>
#include <optional>

#include "GeneratedPuzzle.h"

namespace Tools::LevelGen {

class PuzzleGenerator {
public:
    // Returns no puzzle when the repairs did not converge for this seed (rare); the
    // caller moves on to the next seed.
    std::optional<GeneratedPuzzle> Generate(int size, std::uint64_t seed);

    // A seed per (master seed, stream, index), mixed so neighbouring indices are unrelated.
    static std::uint64_t DeriveSeed(std::uint64_t master, std::uint64_t stream, std::uint64_t index);
};

}  // namespace Tools::LevelGen
