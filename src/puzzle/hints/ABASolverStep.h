#pragma once

// A cell between two equal numbers (a b a along a row or column) must stay unshaded: one
// of the outer cells is shaded, and b next to it must then stay. Allowance: MinABAPasses.

#include "puzzle/hints/SolverStep.h"

namespace Game::Hints {

class ABASolverStep final : public SolverStep {
public:
    int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                std::vector<SolverStepData>* stepsOut, int boostsCount) const override;
    SolverRule Rule() const override { return SolverRule::ABA; }
};

}  // namespace Game::Hints
