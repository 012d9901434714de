#include "puzzle/records/PuzzleTextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::CellState;
using Game::Levels::PuzzleTextReader;

TEST(PuzzleTextReader, ReadsPuzzlesSeparatedByBlankLines) {
    const auto items = PuzzleTextReader::Read("2 3\n1 2 3\n 3  1\t2 \n\n\n\n1 1\n+7\r\n", false);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(items[0].Ok()) << items[0].error;
    EXPECT_EQ(items[0].number, 1);
    EXPECT_EQ(items[0].line, 1);
    EXPECT_EQ(items[0].level.height, 2);
    EXPECT_EQ(items[0].level.width, 3);
    EXPECT_EQ(items[0].level.fieldData, (std::vector<int>{1, 2, 3, 3, 1, 2}));
    ASSERT_TRUE(items[1].Ok()) << items[1].error;
    EXPECT_EQ(items[1].number, 2);
    EXPECT_EQ(items[1].line, 7);
    EXPECT_EQ(items[1].level.fieldData, std::vector<int>{7});
}

TEST(PuzzleTextReader, ReadsShadingAfterTheNumbers) {
    const auto items = PuzzleTextReader::Read("2 2\n1 1\n2 3\nx -\n- X\n", true);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].Ok()) << items[0].error;
    EXPECT_EQ(items[0].shading, (std::vector<CellState>{CellState::Black, CellState::White, CellState::White, CellState::Black}));
}

TEST(PuzzleTextReader, MalformedPuzzleIsReportedWithItsNumberAndLineAndTheOthersAreStillRead) {
    struct Case {
        const char* name;
        std::string bad;
        bool withShading;
        const char* error;
    };
    const std::vector<Case> cases{
        {"row too short", "2 2\n1 2\n3\n", false, "puzzle 2, line 7: row 2 has 1 numbers, expected 2"},
        {"row too long", "2 2\n1 2 3\n3 4\n", false, "puzzle 2, line 6: row 1 has 3 numbers, expected 2"},
        {"not a number", "2 2\n1 2\n3 four\n", false, "puzzle 2, line 7: 'four' in row 2 is not a number"},
        {"number with junk", "1 2\n1 2x\n", false, "puzzle 2, line 6: '2x' in row 1 is not a number"},
        {"too many cells", "31 30\n", false, "puzzle 2, line 5: 31 x 30 is more than 900 cells"},
        {"missing row", "3 2\n1 2\n2 1\n", false, "puzzle 2, line 8: missing row 3 of 3"},
        {"bad header", "2\n1 2\n", false,
         "puzzle 2, line 5: the first line must hold the number of rows and the number of columns"},
        {"empty size", "0 3\n", false, "puzzle 2, line 5: a puzzle needs at least one row and one column, not 0 x 3"},
        {"extra line", "1 2\n1 2\n2 1\n", false,
         "puzzle 2, line 7: a line follows the last row; separate puzzles with a blank line"},
        {"missing shading row", "1 2\n1 2\n", true, "puzzle 2, line 7: missing shading row 1 of 1"},
        {"bad shading mark", "1 2\n1 2\nx o\n", true, "puzzle 2, line 7: 'o' in shading row 1 is neither x nor -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string good = c.withShading ? "1 1\n5\n-\n" : "1 1\n5\n";
        // A good puzzle and blank lines fill lines 1-4, the bad one starts at line 5, and the
        // good one comes again after it.
        const std::string text = c.withShading ? good + "\n" + c.bad + "\n" + good : good + "\n\n" + c.bad + "\n" + good;
        const auto items = PuzzleTextReader::Read(text, c.withShading);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_TRUE(items[0].Ok());
        EXPECT_FALSE(items[1].Ok());
        EXPECT_EQ(items[1].error, c.error);
        EXPECT_TRUE(items[2].Ok()) << items[2].error;
        EXPECT_EQ(items[2].number, 3);
    }
}

TEST(PuzzleTextReader, LargestFieldIsTwoHundredFiftyFiveCells) {
    std::string text = "1 255\n";
    for (int i = 0; i < 255; ++i) text += std::to_string(i % 9 + 1) + " ";
    const auto items = PuzzleTextReader::Read(text, false);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].Ok()) << items[0].error;
    EXPECT_EQ(items[0].level.CellCount(), 255);
}

}  // namespace
