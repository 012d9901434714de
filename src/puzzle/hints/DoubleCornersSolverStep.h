#pragma once

// Rules on the 2 x 2 block of each corner (C the corner, H and V its row and column
// neighbours, D the diagonal cell) that keep H or V unshaded when the pairs of equal numbers
// leave no other choice without cutting the corner off. Allowance: MinDoubleCornersPasses.

#include "puzzle/hints/SolverStep.h"

namespace Game::Hints {

class DoubleCornersSolverStep final : public SolverStep {
public:
    int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                std::vector<SolverStepData>* stepsOut, int boostsCount) const override;
    SolverRule Rule() const override { return SolverRule::DoubleCorners; }
};

}  // namespace Game::Hints
