#include "puzzle/hints/SolverStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzle/hints/AAASolverStep.h"
#include "puzzle/hints/ABAASolverStep.h"
#include "puzzle/hints/ABASolverStep.h"
#include "puzzle/hints/DoubleCornersSolverStep.h"
#include "puzzle/hints/EliminateIsolationsSolverStep.h"
#include "puzzle/hints/FieldDataHelper.h"
#include "puzzle/hints/MarkRemainingSolverStep.h"
#include "puzzle/hints/TripleCornersSolverStep.h"

namespace {

using namespace Game::Hints;
using Game::CellState;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;

// Cells as text: '-' White, 'o' Gray, 'x' Black, rows separated by '/'.
std::vector<CellState> Cells(const std::string& picture) {
    std::vector<CellState> cells;
    for (char c : picture) {
        if (c == '/') continue;
        cells.push_back(c == 'x' ? CellState::Black : c == 'o' ? CellState::Gray : CellState::White);
    }
    return cells;
}

std::string Picture(const std::vector<CellState>& cells, int width) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0 && static_cast<int>(i) % width == 0) text += '/';
        text += cells[i] == CellState::Black ? 'x' : cells[i] == CellState::Gray ? 'o' : '-';
    }
    return text;
}

std::string StepsText(const std::vector<SolverStepData>& steps) {
    std::string text;
    for (const auto& s : steps) {
        if (!text.empty()) text += ' ';
        text += std::to_string(s.Index) + (s.State == CellState::Black ? "x" : "o") + (s.ComposedWithNext ? "+" : "");
    }
    return text;
}

HintConfig Unlimited() {
    HintConfig config;
    config.TargetTotalPasses = -1;
    config.MinABAPasses = config.MinAAAPasses = config.MinABAAPasses = -1;
    config.MinTripleCornersPasses = config.MinDoubleCornersPasses = -1;
    config.MinMarkRemainingPasses = config.MinEliminateIsolationsPasses = -1;
    return config;
}

struct Case {
    const char* name;
    std::shared_ptr<SolverStep> step;
    int width;
    std::vector<int> numbers;
    const char* before;
    int made;
    const char* after;
    const char* steps;  // index, x/o for Black/Gray, + when composed with the next
};

TEST(SolverStep, EachRuleMarksWhatItDecidesInScanOrder) {
    const auto aba = std::make_shared<ABASolverStep>();
    const auto aaa = std::make_shared<AAASolverStep>();
    const auto abaa = std::make_shared<ABAASolverStep>();
    const auto triple = std::make_shared<TripleCornersSolverStep>();
    const auto doubles = std::make_shared<DoubleCornersSolverStep>();
    const auto remaining = std::make_shared<MarkRemainingSolverStep>();
    const auto isolations = std::make_shared<EliminateIsolationsSolverStep>();
    const std::vector<Case> cases{
        {"aba keeps the middle of 5 2 5", aba, 3, {5, 2, 5}, "---", 1, "-o-", "1o"},
        {"aba leaves an already kept middle alone", aba, 3, {5, 2, 5}, "-o-", 0, "-o-", ""},
        {"aba needs a different middle", aba, 3, {5, 5, 5}, "---", 0, "---", ""},
        {"aba in a column", aba, 1, {7, 1, 7}, "-/-/-", 1, "-/o/-", "1o"},
        {"aaa shades the outer of 4 4 4", aaa, 3, {4, 4, 4}, "---", 1, "xox", "0x+ 2x"},
        // Shading turns every neighbour Gray, a Black one included.
        {"aaa skips a run with a shaded cell", aaa, 4, {4, 4, 4, 4}, "---x", 1, "xoxo", "0x+ 2x"},
        {"abaa shades the far equal numbers", abaa, 6, {3, 3, 7, 3, 8, 3}, "------", 2, "--oxox", "3x 5x"},
        {"abaa looks left too, skipping the cell before the pair", abaa, 6, {3, 8, 3, 5, 3, 3}, "------", 2, "xoxo--", "2x 0x"},
        {"abaa leaves the cell next to the pair", abaa, 3, {3, 3, 3}, "---", 0, "---", ""},
        {"abaa in a column", abaa, 1, {2, 2, 9, 2}, "-/-/-/-", 1, "-/-/o/x", "3x"},
        {"triple corner top-left", triple, 2, {6, 6, 6, 1}, "--/--", 1, "xo/o-", "0x"},
        {"triple corner needs three equal numbers", triple, 2, {6, 6, 1, 1}, "--/--", 0, "--/--", ""},
        {"triple corner top-left accepts a kept V",
         triple,
         3,
         {6, 6, 2, 6, 3, 4, 5, 7, 8},
         "---/o--/---",
         1,
         "xo-/o--/---",
         "0x"},
        {"triple corner top-right refuses a kept V", triple, 3, {2, 6, 6, 3, 4, 6, 5, 7, 8}, "---/--o/---", 0, "---/--o/---", ""},
        {"triple corner bottom-right", triple, 3, {1, 2, 3, 4, 5, 9, 7, 9, 9}, "---/---/---", 1, "---/--o/-ox", "8x"},
        {"corner steps do nothing on one column", triple, 1, {6, 6, 6}, "-/-/-", 0, "-/-/-", ""},
        // Top-left (i) keeps V = 2; top-right, mirrored, keeps its V = 3.
        {"double corner rule i keeps V", doubles, 2, {4, 4, 5, 6}, "--/--", 2, "--/oo", "2o 3o"},
        {"double corner rules i and ii at every corner come before iii and iv",
         doubles,
         3,
         {1, 2, 3, 5, 5, 6, 7, 8, 8},
         "---/---/---",
         3,
         "-o-/--o/-o-",
         "5o 1o 7o"},
        {"double corners on one column do nothing", doubles, 1, {4, 4, 5}, "-/-/-", 0, "-/-/-", ""},
        {"mark remaining shades equal numbers of a kept cell, right then left",
         remaining,
         5,
         {2, 1, 2, 3, 2},
         "--o--",
         2,
         "xooox",
         "4x 0x"},
        {"mark remaining in a column, below then above", remaining, 1, {2, 2, 1, 3, 2}, "-/o/-/-/-", 2, "x/o/-/o/x", "4x 0x"},
        {"mark remaining takes cells kept by its own shading", remaining, 5, {5, 6, 5, 7, 6}, "o----", 2, "ooxox", "2x 4x"},
        {"isolation keeps the cells that would close a chain between borders",
         isolations,
         3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "-x-/---/---",
         2,
         "-x-/o-o/---",
         "3o 5o"},
        {"isolation then keeps later cells of the line with the same number",
         isolations,
         4,
         {1, 2, 3, 4, 5, 6, 7, 5, 8, 9, 10, 11},
         "-x--/----/--x-",
         2,
         "-x--/o--o/--x-",
         "4o 7o"},
        // Cell 5 closes nothing, yet its later 6 (cell 8) is looked at from it, before cell 6.
        {"isolation looks at later equal numbers even when the first cell is not kept",
         isolations,
         5,
         {1, 2, 3, 4, 5, 6, 7, 8, 6, 10, 11, 12, 13, 14, 15},
         "--x--/-----/x---x",
         2,
         "--x--/-o-o-/x---x",
         "8o 6o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int height = static_cast<int>(c.numbers.size()) / c.width;
        const LevelConfig level(1, GameDifficulty::Easy, c.width, height, c.numbers);
        auto field = Cells(c.before);
        std::vector<SolverStepData> steps;
        EXPECT_EQ(c.step->Execute(Unlimited(), level, field, &steps, -1), c.made);
        EXPECT_EQ(Picture(field, c.width), c.after);
        EXPECT_EQ(StepsText(steps), c.steps);
    }
}

TEST(SolverStep, AllowanceIsTheLargerOfTheMinimumAndTheBudgetUnlessUnlimited) {
    // Row 5 2 5 2 5 2 5 has five a-b-a triples.
    const LevelConfig level(1, GameDifficulty::Easy, 7, 1, {5, 2, 5, 2, 5, 2, 5});
    struct Allowance {
        int minimum;
        int boostsCount;
        int made;
    };
    const std::vector<Allowance> cases{
        {-1, 1, 5}, {-1, -3, 5}, {0, 1, 1}, {0, 0, 0}, {0, -2, 0}, {2, 1, 2}, {1, 3, 3}, {9, 9, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "minimum " << c.minimum << ", budget " << c.boostsCount);
        HintConfig config;
        config.MinABAPasses = c.minimum;
        auto field = Cells("-------");
        std::vector<SolverStepData> steps;
        EXPECT_EQ(ABASolverStep().Execute(config, level, field, &steps, c.boostsCount), c.made);
        EXPECT_EQ(static_cast<int>(steps.size()), c.made);
    }
}

TEST(SolverStep, AllowanceOfOneStopsDoubleCornersAfterItsFirstSuccess) {
    const LevelConfig level(1, GameDifficulty::Easy, 3, 3, {1, 2, 3, 5, 5, 6, 7, 8, 8});
    HintConfig config;
    config.MinDoubleCornersPasses = 1;
    auto field = Cells("---------");
    std::vector<SolverStepData> steps;
    EXPECT_EQ(DoubleCornersSolverStep().Execute(config, level, field, &steps, 0), 1);
    EXPECT_EQ(StepsText(steps), "5o");
}

TEST(SolverStep, StepsWorkWithoutRecording) {
    const LevelConfig level(1, GameDifficulty::Easy, 3, 1, {4, 4, 4});
    auto field = Cells("---");
    EXPECT_EQ(AAASolverStep().Execute(Unlimited(), level, field, nullptr, -1), 1);
    EXPECT_EQ(Picture(field, 3), "xox");
}

TEST(FieldDataHelper, SetBlackKeepsEveryExistingNeighbourWhateverItWas) {
    auto field = Cells("-x-/x-o/-x-");
    FieldDataHelper::SetBlack(field, 4, 3, 3);
    EXPECT_EQ(Picture(field, 3), "-o-/oxo/-o-");
    auto corner = Cells("-x/x-");
    FieldDataHelper::SetBlack(corner, 0, 0, 2, 2);
    EXPECT_EQ(Picture(corner, 2), "xo/o-");
    std::vector<SolverStepData> steps;
    auto edge = Cells("---");
    SolverStep::SetBlack(edge, &steps, 2, 0, 3, 1, true);
    EXPECT_EQ(Picture(edge, 3), "-ox");
    EXPECT_EQ(StepsText(steps), "2x+");
}

}  // namespace
