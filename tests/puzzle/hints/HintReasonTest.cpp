#include "puzzle/hints/HintReason.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Game::CellState;
using Game::Hints::HintReason;
using Game::Hints::SolverRule;
using Game::Hints::SolverStepData;

// 5 2 5
// 7 4 7
// 5 9 8
const Game::Levels::LevelConfig kLevel(1, Game::Levels::GameDifficulty::Easy, 3, 3, {5, 2, 5, 7, 4, 7, 5, 9, 8});

TEST(HintReason, NamesTheRuleAndTheNumberItIsAbout) {
    struct Case {
        const char* name;
        SolverStepData step;
        std::optional<std::string> key;
        int number;
    };
    const std::vector<Case> cases{
        // The cell's own number is not what the rule is about, but its neighbours'.
        {"between two equal numbers of its row", {1, CellState::Gray, false, SolverRule::ABA}, "aba", 5},
        {"between two equal numbers of its column", {3, CellState::Gray, false, SolverRule::ABA}, "aba", 5},
        {"three in a row", {0, CellState::Black, true, SolverRule::AAA}, "aaa", 5},
        {"pair beside", {6, CellState::Black, false, SolverRule::ABAA}, "abaa", 5},
        {"corner", {8, CellState::Black, false, SolverRule::TripleCorners}, "triple_corners", 8},
        {"double corner", {1, CellState::Gray, false, SolverRule::DoubleCorners}, "double_corners", 2},
        {"kept elsewhere", {5, CellState::Black, false, SolverRule::MarkRemaining}, "mark_remaining", 7},
        {"would cut the field", {4, CellState::Gray, false, SolverRule::EliminateIsolations}, "eliminate_isolations", 4},
        {"search", {2, CellState::Black, false, SolverRule::Search}, "search", 5},
        {"solution shades", {2, CellState::Black, false, SolverRule::Solution}, "solution_shaded", 5},
        {"solution keeps", {7, CellState::Gray, false, SolverRule::Solution}, "solution_kept", 9},
        {"no rule recorded", {0, CellState::Black, false, SolverRule::None}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reason = HintReason::Of(c.step, kLevel);
        ASSERT_EQ(reason.has_value(), c.key.has_value());
        if (!reason) continue;
        EXPECT_EQ(reason->key, "game.hint_reason." + *c.key);
        EXPECT_EQ(reason->number, c.number);
    }
}

}  // namespace
