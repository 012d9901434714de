#include "puzzle/hints/SolverRule.h"

namespace Game::Hints {

std::string_view SolverRuleName(SolverRule rule) {
    switch (rule) {
        case SolverRule::None:
            return "none";
        case SolverRule::ABA:
            return "ABA";
        case SolverRule::AAA:
            return "AAA";
        case SolverRule::ABAA:
            return "ABAA";
        case SolverRule::TripleCorners:
            return "triple corners";
        case SolverRule::DoubleCorners:
            return "double corners";
        case SolverRule::MarkRemaining:
            return "mark remaining";
        case SolverRule::EliminateIsolations:
            return "eliminate isolations";
        case SolverRule::Search:
            return "search";
        case SolverRule::Solution:
            return "from the solution";
    }
    return "?";
}

}  // namespace Game::Hints
