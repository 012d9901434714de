#include "PuzzleGrader.h"

namespace Tools::LevelGen {

Grade PuzzleGrader::Evaluate(const DifficultyPlan&, const GeneratedPuzzle&) {
    Grade g;
    g.accepted = true;
    return g;
}

}  // namespace Tools::LevelGen
