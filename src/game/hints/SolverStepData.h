#pragma once

// One deduction of the hint solver: a cell and the state it must have. A deduction that
// marks several cells at once (three equal numbers in a row shade two) is recorded as
// several entries, each but the last composed with the next, so a hint gives them together.

#include <cstdint>

#include "game/solution/CellState.h"

namespace Game::Hints {

struct SolverStepData {
    SolverStepData() = default;
    SolverStepData(std::int32_t index, CellState state, bool composedWithNext)
        : Index(index), State(state), ComposedWithNext(composedWithNext) {}
    SolverStepData(const SolverStepData& step, bool composedWithNext)
        : Index(step.Index), State(step.State), ComposedWithNext(composedWithNext) {}

    bool operator==(const SolverStepData&) const = default;

    std::int32_t Index = 0;
    CellState State = CellState::White;  // Gray or Black once recorded
    bool ComposedWithNext = false;
};

static_assert(sizeof(SolverStepData) == 8, "a step is packed into 8 bytes");

}  // namespace Game::Hints
