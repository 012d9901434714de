#pragma once

// Which rule decided a cell: one of the seven solver steps, the pair search, or the exact
// solver's unique solution when the search ran out of work. The hint line that says why a
// cell is right, and quenda-solve --explain, are chosen by it.

#include <cstdint>
#include <string_view>

namespace Game::Hints {

enum class SolverRule : std::uint8_t {
    None = 0,  // recorded by a step run on its own, outside the solver
    ABA,
    AAA,
    ABAA,
    TripleCorners,
    DoubleCorners,
    MarkRemaining,
    EliminateIsolations,
    Search,
    Solution,
};

// The rule's name as quenda-solve prints it ("ABA", "mark remaining", "search", ...).
std::string_view SolverRuleName(SolverRule rule);

}  // namespace Game::Hints
