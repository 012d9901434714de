#include "puzzle/hints/HintReason.h"

namespace Game::Hints {

std::optional<HintReason> HintReason::Of(const SolverStepData& step, const Levels::LevelConfig& level) {
    const int i = step.Index;
    const int width = level.width;
    const auto& numbers = level.fieldData;
    const int number = numbers.at(static_cast<std::size_t>(i));
    auto make = [&](const char* name, int n) { return HintReason{std::string("game.hint_reason.") + name, n}; };
    switch (step.Rule) {
        case SolverRule::ABA: {
            // The cell stands between two equal numbers, along its row or its column.
            const int x = i % width;
            if (x > 0 && x < width - 1 && numbers[i - 1] == numbers[i + 1]) return make("aba", numbers[i - 1]);
            return make("aba", numbers.at(static_cast<std::size_t>(i - width)));
        }
        case SolverRule::AAA:
            return make("aaa", number);
        case SolverRule::ABAA:
            return make("abaa", number);
        case SolverRule::TripleCorners:
            return make("triple_corners", number);
        case SolverRule::DoubleCorners:
            return make("double_corners", number);
        case SolverRule::MarkRemaining:
            return make("mark_remaining", number);
        case SolverRule::EliminateIsolations:
            return make("eliminate_isolations", number);
        case SolverRule::Search:
            return make("search", number);
        case SolverRule::Solution:
            return make(step.State == CellState::Black ? "solution_shaded" : "solution_kept", number);
        case SolverRule::None:
            break;
    }
    return std::nullopt;
}

}  // namespace Game::Hints
