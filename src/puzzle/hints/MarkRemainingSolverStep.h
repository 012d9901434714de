#pragma once

// A kept (Gray) cell's number may not appear again unshaded in its row or column: every
// White cell with that number there is shaded. Allowance: MinMarkRemainingPasses.

#include "puzzle/hints/SolverStep.h"

namespace Game::Hints {

class MarkRemainingSolverStep final : public SolverStep {
public:
    int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                std::vector<SolverStepData>* stepsOut, int boostsCount) const override;
    SolverRule Rule() const override { return SolverRule::MarkRemaining; }
};

}  // namespace Game::Hints
