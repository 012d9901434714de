#pragma once

// A White cell whose shading would close a diagonal chain of shaded cells from border to
// border, or a loop, must stay unshaded; so must later cells of the same line with the same
// number that would do the same. Allowance: MinEliminateIsolationsPasses.

#include "puzzle/hints/SolverStep.h"

namespace Game::Hints {

class EliminateIsolationsSolverStep final : public SolverStep {
public:
    int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                std::vector<SolverStepData>* stepsOut, int boostsCount) const override;
    SolverRule Rule() const override { return SolverRule::EliminateIsolations; }
};

}  // namespace Game::Hints
