#pragma once

// One deduction of the hint solver: a cell and the state it must have. A deduction that
// marks several cells at once (three equal numbers in a row shade two) is recorded as
// several entries, each but the last composed with the next, so a hint gives them together.
// The rule that made it rides in the padding byte, so a step still fits 8 bytes.

#include <cstdint>

#include "puzzle/hints/SolverRule.h"
#include "puzzle/solution/CellState.h"

namespace Game::Hints {

struct SolverStepData {
    SolverStepData() = default;
    SolverStepData(std::int32_t index, CellState state, bool composedWithNext, SolverRule rule = SolverRule::None)
        : Index(index), State(state), ComposedWithNext(composedWithNext), Rule(rule) {}
    SolverStepData(const SolverStepData& step, bool composedWithNext)
        : Index(step.Index), State(step.State), ComposedWithNext(composedWithNext), Rule(step.Rule) {}

    bool operator==(const SolverStepData&) const = default;

    std::int32_t Index = 0;
    CellState State = CellState::White;  // Gray or Black once recorded
    bool ComposedWithNext = false;
    SolverRule Rule = SolverRule::None;  // set by LevelBooster::TryBoost
};

static_assert(sizeof(SolverStepData) == 8, "a step is packed into 8 bytes");

}  // namespace Game::Hints
