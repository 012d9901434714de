#include "puzzle/solution/QuendaSolutionChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "puzzle/solution/FloodFillChecker.h"

namespace {

using Game::CellIndexSet;
using Game::CellState;
using Game::SolutionChecker::FloodFillChecker;
using Game::SolutionChecker::QuendaSolutionChecker;
using Input = Game::SolutionChecker::IQuendaSolutionChecker::Input;

// Rows of 'x' (Black), 'o' (Gray) and '-' (White), separated by '/'.
struct Field {
    explicit Field(const std::string& picture) {
        width = static_cast<int>(picture.find('/') == std::string::npos ? picture.size() : picture.find('/'));
        for (char c : picture) {
            if (c == '/') continue;
            colors.push_back(c == 'x' ? CellState::Black : c == 'o' ? CellState::Gray : CellState::White);
        }
        height = static_cast<int>(colors.size()) / width;
    }
    int width = 0;
    int height = 0;
    std::vector<CellState> colors;
};

// Numbers all different, so only shading decides.
std::vector<int> Distinct(int cells) {
    std::vector<int> numbers(cells);
    for (int i = 0; i < cells; ++i) numbers[i] = i + 1;
    return numbers;
}

struct Verdict {
    bool firstMistake;
    bool collecting;
    CellIndexSet mistakes;
};

Verdict Judge(const Field& field, const std::vector<int>& numbers) {
    QuendaSolutionChecker checker;
    Verdict v;
    v.firstMistake = checker.Check(Input(field.colors, numbers, field.width, field.height), nullptr);
    v.mistakes = {999};  // must be emptied by the check
    v.collecting = checker.Check(Input(field.colors, numbers, field.width, field.height), &v.mistakes);
    return v;
}

TEST(QuendaSolutionChecker, JudgesFieldsInBothModesAndListsOnlyAdjacencyAndSeparatingMistakes) {
    struct Case {
        const char* name;
        const char* picture;
        std::vector<int> numbers;  // empty: all distinct
        bool solved;
        CellIndexSet mistakes;
    };
    const std::vector<Case> cases{
        {"all white, no repeats", "--/--", {1, 2, 2, 1}, true, {}},
        {"all white, repeat in a row", "--/--", {1, 1, 2, 3}, false, {}},
        {"all white, repeat in a column", "--/--", {1, 2, 1, 3}, false, {}},
        {"gray counts as unshaded for repeats", "o-/--", {4, 4, 1, 2}, false, {}},
        {"shading removes the repeat", "x-/--", {4, 4, 1, 2}, true, {}},
        {"side by side blacks", "xx-/---/---", {}, false, {0, 1}},
        {"stacked blacks", "x--/x--/---", {}, false, {0, 3}},
        {"diagonal blacks are allowed", "x--/-x-/---", {}, true, {}},
        {"repeat with otherwise sound shading", "x--/---/---", {1, 2, 3, 4, 5, 5, 7, 8, 9}, false, {}},
        {"chain cuts off the top-left corner", "--x--/-x---/x----/-----/----x", {}, false, {2, 6, 10}},
        {"blacks between three regions of one row", "-x-x-", {}, false, {1, 3}},
        {"adjacency and separation together", "-xx/x--/---", {}, false, {1, 2, 3}},
        {"all black single cell", "x", {}, false, {}},
        {"all black row", "xx", {}, false, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Field field(c.picture);
        const auto numbers = c.numbers.empty() ? Distinct(field.width * field.height) : c.numbers;
        const Verdict v = Judge(field, numbers);
        EXPECT_EQ(v.firstMistake, c.solved);
        EXPECT_EQ(v.collecting, c.solved);
        EXPECT_EQ(v.mistakes, c.mistakes);
    }
}

TEST(QuendaSolutionChecker, InputFromLevelUsesItsSizeAndNumbers) {
    Game::Levels::LevelConfig level(1, Game::Levels::GameDifficulty::Easy, 3, 1, {5, 6, 5});
    const Field solved("x--");
    const Field unsolved("-x-");
    QuendaSolutionChecker checker;
    EXPECT_TRUE(checker.Check(Input(level, solved.colors), nullptr));
    EXPECT_FALSE(checker.Check(Input(level, unsolved.colors), nullptr));
}

TEST(QuendaSolutionChecker, ShortArraysAreAnIndexErrorNotARead) {
    QuendaSolutionChecker checker;
    const std::vector<CellState> colors(3, CellState::White);
    const std::vector<int> numbers = Distinct(4);
    EXPECT_THROW(checker.Check(Input(colors, numbers, 2, 2), nullptr), Engine::IndexOutOfRangeException);
}

TEST(FloodFillChecker, StartCellOutsideTheFieldIsAnArgumentError) {
    const Field field("--/--");
    for (int start : {-1, 4}) {
        try {
            FloodFillChecker::Check(field.colors, 2, 2, start, nullptr);
            FAIL() << start;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "startFrom");
            EXPECT_STREQ(e.what(), "Value can't be lower than 0 or greater than 3");
        }
    }
}

TEST(FloodFillChecker, ConnectivityFromAGivenStartAndFromTheFirstUnshadedCell) {
    const Field split("-x-");
    EXPECT_FALSE(FloodFillChecker::Check(split.colors, 3, 1, 2, nullptr));
    const Field joined("x--/-x-/---");
    EXPECT_TRUE(FloodFillChecker::Check(joined.colors, 3, 3, nullptr));
    EXPECT_TRUE(FloodFillChecker::Check(joined.colors, 3, 3, 8, nullptr));
    const Field allBlack("x");
    EXPECT_FALSE(FloodFillChecker::CanCheck(allBlack.colors));
    EXPECT_FALSE(FloodFillChecker::Check(allBlack.colors, 1, 1, nullptr));
}

TEST(FloodFillChecker, BlackTouchingOneRegionOnSeveralSidesIsNoMistake) {
    // The centre black is surrounded by one region; the corner pair cuts off cell 0.
    const Field field("-x---/x----/--x--/-----/-----");
    CellIndexSet mistakes;
    EXPECT_FALSE(FloodFillChecker::Check(field.colors, 5, 5, &mistakes));
    EXPECT_EQ(mistakes, (CellIndexSet{1, 5}));
}

TEST(FloodFillChecker, ChainTest) {
    struct Case {
        const char* name;
        const char* picture;
        int width;
        int start;
        bool isolates;
    };
    const std::vector<Case> cases{
        {"corner without black diagonals", "---/---/--x", 3, 0, false},
        {"interior cell touching one border chain", "x--/---/---", 3, 4, false},
        {"border to border through one black", "-x-/---/---", 3, 3, true},
        {"start on the border and a chain to another border", "---/x--/---", 3, 7, true},
        {"ring around an unshaded cell closes", "-----/--x--/-x-x-/-----/-----", 5, 17, true},
        {"open chain in the interior", "-----/-x---/-----/-----/-----", 5, 12, false},
        {"one-row field: every cell is on the border", "-----", 5, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Field field(c.picture);
        EXPECT_EQ(FloodFillChecker::CheckChainIsolationIfWillMarked(field.colors, field.width, field.height, c.start),
                  c.isolates);
    }
}

}  // namespace
