#include "puzzle/records/PuzzleImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "puzzle/records/PuzzleCode.h"
#include "puzzle/records/PuzzleTextReader.h"

namespace {

using Game::Levels::GameDifficulty;
using Game::Levels::PuzzleCode;
using Game::Levels::PuzzleImport;
using Game::Levels::PuzzleTextReader;

// Two equal numbers per line, one shading answers both: (0,0) and (4,4).
constexpr const char* Unique5x5 = "5 5\n2 2 3 4 5\n2 3 4 5 1\n3 4 5 1 2\n4 5 1 2 3\n5 1 2 3 3\n";
// Either of the two 4s may be shaded.
constexpr const char* TwoSolutions = "2 1\n4\n4\n";
// Whatever is shaded, the white cells are cut in two or a 1 repeats.
constexpr const char* NoSolution = "2 2\n1 1\n1 1\n";

TEST(PuzzleImport, APlayablePuzzleFromTextCodeOrFile) {
    const std::string code =
        PuzzleCode::Encode(5, 5, std::vector<int>{2, 2, 3, 4, 5, 2, 3, 4, 5, 1, 3, 4, 5, 1, 2, 4, 5, 1, 2, 3, 5, 1, 2, 3, 3});
    for (const auto& result : {PuzzleImport::FromText(Unique5x5), PuzzleImport::FromCode(" " + code + "\n")}) {
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_FALSE(result.severalSolutions);
        EXPECT_EQ(result.level.width, 5);
        EXPECT_EQ(result.level.height, 5);
        EXPECT_EQ(result.level.fieldData.front(), 2);
        EXPECT_EQ(result.level.fieldData.back(), 3);
        EXPECT_EQ(result.level.difficulty, GameDifficulty::None);
    }
    const auto several = PuzzleImport::FromText(TwoSolutions);
    ASSERT_TRUE(several.Ok()) << several.error;
    EXPECT_TRUE(several.severalSolutions);
    EXPECT_TRUE(PuzzleImport::HasSeveralSolutions(several.level));
}

TEST(PuzzleImport, EveryProblemIsNamed) {
    std::string code = PuzzleCode::Encode(1, 3, std::vector<int>{4, 4, 4});
    std::string mistyped = code;
    mistyped[4] = mistyped[4] == '1' ? '2' : '1';
    struct Case {
        const char* name;
        std::string text;  // or a code
        bool isCode;
        std::string expected;  // a part of the error
    };
    const std::vector<Case> cases{
        {"no solution", NoSolution, false, "the puzzle has no solution"},
        {"a row too short", "2 3\n1 2 3\n1 2\n", false, "puzzle 1, line 3: row 2 has 2 numbers, expected 3"},
        {"a word", "1 2\n1 b\n", false, "'b' in row 1 is not a number"},
        {"a missing row", "3 1\n1\n2\n", false, "missing row 3 of 3"},
        {"too many cells", "31 30\n", false, "31 x 30 is more than 900 cells"},
        {"two puzzles", std::string(Unique5x5) + "\n" + Unique5x5, false, "2 puzzles; a file to play holds one puzzle"},
        {"nothing", " \n\n", false, "no puzzle"},
        {"UTF-16",
         std::string("\xFF\xFE"
                     "1\0 \0",
                     6),
         false, "UTF-16"},
        {"a zero", "1 2\n0 1\n", false, "the number 0 in row 1, column 1 is outside 1 to 1023"},
        {"a mistyped code", mistyped, true, "check character does not match"},
        {"a cut code", code.substr(0, 6), true, "too short"},
        {"an unsolvable code", PuzzleCode::Encode(2, 2, std::vector<int>{1, 1, 1, 1}), true, "the puzzle has no solution"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = c.isCode ? PuzzleImport::FromCode(c.text) : PuzzleImport::FromText(c.text);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}

// A field that needs more work than the count is given is refused, naming why, instead
// of holding the game up: shown with a small limit on a puzzle made to need deep search
// (bench/exact/hard_puzzles.txt's 18 x 18 one, about 180,000 steps), which the real limit
// lets through. A 30 x 30 field made to be hard for the search without lookahead (a Latin
// square with a few cells changed, millions of nodes) is now shown at once to have no
// solution; the fixture from the level generator's size, played in the binary tests,
// passes as before.
TEST(PuzzleImport, AFieldTooHardToCheckInTimeIsRefusedAndARealLargePuzzleIsNot) {
    auto read = [](const char* name) {
        std::ifstream file(std::filesystem::path(QUENDA_SOURCE_DIR) / name);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    const auto hardItems = PuzzleTextReader::Read(read("bench/exact/hard_puzzles.txt"), false);
    ASSERT_GE(hardItems.size(), 4u);
    const auto& deep = hardItems[3].level;
    ASSERT_EQ(deep.width, 18);
    const auto refused = PuzzleImport::Check(deep, 1000);
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.problem.kind, Game::Levels::PuzzleProblem::Kind::TooHardToCheck);
    EXPECT_EQ(refused.error, "the puzzle could not be checked within 1000 search steps");
    EXPECT_EQ(refused.problem.args, (std::vector<std::string>{"1000"}));
    const auto passed = PuzzleImport::Check(deep);
    EXPECT_TRUE(passed.Ok()) << passed.error;
    EXPECT_FALSE(passed.severalSolutions);

    const auto unsolvable = PuzzleImport::FromText(read("tests/puzzle/records/data/hard30x30.txt"));
    EXPECT_EQ(unsolvable.problem.kind, Game::Levels::PuzzleProblem::Kind::NoSolution) << unsolvable.error;

    const auto real = PuzzleImport::FromText(read("tests/app/launch/data/puzzle30x30.txt"));
    ASSERT_TRUE(real.Ok()) << real.error;
    EXPECT_FALSE(real.severalSolutions);
    EXPECT_FALSE(PuzzleImport::HasSeveralSolutions(real.level));
}

TEST(PuzzleImport, ASizeCountsWithTheDifficultyOfItsCells) {
    struct Case {
        int width, height;
        GameDifficulty bySize, hints;
    };
    const std::vector<Case> cases{
        {4, 4, GameDifficulty::None, GameDifficulty::Easy},       {5, 5, GameDifficulty::Easy, GameDifficulty::Easy},
        {6, 8, GameDifficulty::Easy, GameDifficulty::Easy},       {7, 7, GameDifficulty::Medium, GameDifficulty::Medium},
        {8, 10, GameDifficulty::Medium, GameDifficulty::Medium},  {9, 9, GameDifficulty::Hard, GameDifficulty::Hard},
        {10, 12, GameDifficulty::Hard, GameDifficulty::Hard},     {11, 11, GameDifficulty::Expert, GameDifficulty::Expert},
        {15, 15, GameDifficulty::Expert, GameDifficulty::Expert}, {17, 15, GameDifficulty::None, GameDifficulty::Expert},
        {255, 1, GameDifficulty::None, GameDifficulty::Expert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(PuzzleImport::DifficultyOfSize(c.width, c.height), c.bySize);
        EXPECT_EQ(PuzzleImport::HintDifficultyOfSize(c.width, c.height), c.hints);
    }
}

}  // namespace
