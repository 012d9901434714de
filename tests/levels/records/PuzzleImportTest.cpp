#include "levels/records/PuzzleImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "levels/records/PuzzleCode.h"

namespace {

using Game::Levels::GameDifficulty;
using Game::Levels::PuzzleCode;
using Game::Levels::PuzzleImport;

// Two equal numbers per line, one shading answers both: (0,0) and (4,4).
constexpr const char* Unique5x5 = "5 5\n2 2 3 4 5\n2 3 4 5 1\n3 4 5 1 2\n4 5 1 2 3\n5 1 2 3 3\n";
// Either of the two 4s may be shaded.
constexpr const char* TwoSolutions = "2 1\n4\n4\n";
// Whatever is shaded, the white cells are cut in two or a 1 repeats.
constexpr const char* NoSolution = "2 2\n1 1\n1 1\n";

TEST(PuzzleImport, APlayablePuzzleFromTextCodeOrFile) {
    Tests::TempFolder temp;
    const auto file = temp.Path() / "mine.txt";
    std::ofstream(file) << Unique5x5;
    const std::string code = PuzzleCode::Encode(5, 5, std::vector<int>{2, 2, 3, 4, 5, 2, 3, 4, 5, 1, 3, 4, 5, 1, 2,
                                                                        4, 5, 1, 2, 3, 5, 1, 2, 3, 3});
    for (const auto& result : {PuzzleImport::FromText(Unique5x5), PuzzleImport::FromArgument(file.string()),
                               PuzzleImport::FromArgument(code), PuzzleImport::FromCode(" " + code + "\n")}) {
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
    Tests::TempFolder temp;
    const auto write = [&](const std::string& name, const std::string& text) {
        const auto path = temp.Path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    };
    std::string code = PuzzleCode::Encode(1, 3, std::vector<int>{4, 4, 4});
    std::string mistyped = code;
    mistyped[4] = mistyped[4] == '1' ? '2' : '1';
    struct Case {
        const char* name;
        std::string argument;
        std::string expected;  // a part of the error
    };
    const std::vector<Case> cases{
        {"no solution", write("none.txt", NoSolution), "none.txt: the puzzle has no solution"},
        {"a row too short", write("short.txt", "2 3\n1 2 3\n1 2\n"), "short.txt: puzzle 1, line 3: row 2 has 2 numbers, expected 3"},
        {"a word", write("word.txt", "1 2\n1 b\n"), "'b' in row 1 is not a number"},
        {"a missing row", write("missing.txt", "3 1\n1\n2\n"), "missing row 3 of 3"},
        {"too many cells", write("big.txt", "16 16\n"), "16 x 16 is more than 255 cells"},
        {"two puzzles", write("two.txt", std::string(Unique5x5) + "\n" + Unique5x5), "2 puzzles; a file to play holds one puzzle"},
        {"an empty file", write("empty.txt", ""), "empty.txt: no puzzle"},
        {"UTF-16", write("utf16.txt", "\xFF\xFE" "1\0 \0"), "UTF-16"},
        {"a zero", write("zero.txt", "1 2\n0 1\n"), "the number 0 in row 1, column 1 is outside 1 to 1023"},
        {"too large", write("large.txt", std::string(PuzzleImport::MaxFileBytes + 1, ' ')), "larger than 1024 KiB"},
        {"a folder", temp.Path().string(), "Is a directory"},
        {"a missing file", (temp.Path() / "gone.txt").string(), "gone.txt: No such file or directory"},
        {"a mistyped code", mistyped, "check character does not match"},
        {"a cut code", code.substr(0, 6), "too short"},
        {"neither", "hello world", "\"hello world\" is neither a puzzle file nor a puzzle code"},
        {"an unsolvable code", PuzzleCode::Encode(2, 2, std::vector<int>{1, 1, 1, 1}), "the puzzle has no solution"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PuzzleImport::FromArgument(c.argument);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}

TEST(PuzzleImport, ASizeCountsWithTheDifficultyOfItsCells) {
    struct Case {
        int width, height;
        GameDifficulty bySize, hints;
    };
    // The number of cells decides, not the shape: 6 x 8 = 48 is Easy and 7 x 7 = 49 Medium, 80 is
    // Medium and 81 Hard, 120 is Hard and 121 Expert. Sizes of 16 and 255 cells have no difficulty
    // of their own, while hints fall back to the nearest one, Easy or Expert.
    const std::vector<Case> cases{
        {4, 4, GameDifficulty::None, GameDifficulty::Easy},     {5, 5, GameDifficulty::Easy, GameDifficulty::Easy},
        {6, 8, GameDifficulty::Easy, GameDifficulty::Easy},     {7, 7, GameDifficulty::Medium, GameDifficulty::Medium},
        {8, 10, GameDifficulty::Medium, GameDifficulty::Medium}, {9, 9, GameDifficulty::Hard, GameDifficulty::Hard},
        {10, 12, GameDifficulty::Hard, GameDifficulty::Hard},    {11, 11, GameDifficulty::Expert, GameDifficulty::Expert},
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
