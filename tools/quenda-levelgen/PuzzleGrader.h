#pragma once

// Decides whether a generated puzzle fits a difficulty, from its size and from how the
// hint solver gets from an empty field to the solution.

#include "LevelGenerator.h"

namespace Tools::LevelGen {

class PuzzleGrader {
public:
    Grade Evaluate(const DifficultyPlan& plan, const GeneratedPuzzle& puzzle);
};

}  // namespace Tools::LevelGen
