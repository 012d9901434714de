#pragma once

// A corner whose cell and both its neighbours carry the same number: the corner cell is
// shaded, since shading both neighbours instead would cut the corner off.
// Allowance: MinTripleCornersPasses.

#include "puzzle/hints/SolverStep.h"

namespace Game::Hints {

class TripleCornersSolverStep final : public SolverStep {
public:
    int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                std::vector<SolverStepData>* stepsOut, int boostsCount) const override;
    SolverRule Rule() const override { return SolverRule::TripleCorners; }
};

}  // namespace Game::Hints
