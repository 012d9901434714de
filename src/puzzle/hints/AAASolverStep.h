#pragma once

// Of three equal numbers side by side along a line, the outer two are shaded (the middle
// one cannot be, or the other two would both stay and repeat). One deduction of two Black
// entries, the first composed with the second. Allowance: MinAAAPasses.

#include "puzzle/hints/SolverStep.h"

namespace Game::Hints {

class AAASolverStep final : public SolverStep {
public:
    int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                std::vector<SolverStepData>* stepsOut, int boostsCount) const override;
    SolverRule Rule() const override { return SolverRule::AAA; }
};

}  // namespace Game::Hints
