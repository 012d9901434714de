#pragma once

// When two equal numbers stand side by side, one of them stays unshaded, so every other
// cell of that line with the same number is shaded. The cell right after the pair is left
// to AAASolverStep. Allowance: MinABAAPasses.

#include "puzzle/hints/SolverStep.h"

namespace Game::Hints {

class ABAASolverStep final : public SolverStep {
public:
    int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                std::vector<SolverStepData>* stepsOut, int boostsCount) const override;
    SolverRule Rule() const override { return SolverRule::ABAA; }
};

}  // namespace Game::Hints
