#include "puzzle/records/PuzzleCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"

namespace {

using Game::Levels::PuzzleCode;

std::vector<int> Numbers(int cells, int range) {
    std::vector<int> numbers;
    for (int i = 0; i < cells; ++i) numbers.push_back(1 + (i * 7 + i / 3) % range);
    return numbers;
}

TEST(PuzzleCode, RoundTripKeepsSizeAndNumbersAtTheLimits) {
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<int> numbers;
    };
    std::vector<int> largest = Numbers(255, 1023);
    largest[0] = 1023;
    const std::vector<Case> cases{
        {"one cell", 1, 1, {1}},
        {"one number only", 3, 2, {1, 1, 1, 1, 1, 1}},
        {"a shipped size", 9, 9, Numbers(81, 9)},
        {"15 x 15", 15, 15, Numbers(225, 15)},
        {"255 cells in a row", 255, 1, Numbers(255, 40)},
        {"255 cells in a column", 1, 255, Numbers(255, 2)},
        {"17 x 15", 17, 15, Numbers(255, 17)},
        {"numbers up to 1023", 15, 17, largest},
        {"256 cells, past the old one-byte limit", 16, 16, Numbers(256, 16)},
        {"30 x 30", 30, 30, Numbers(900, 30)},
        {"900 cells in a row", 900, 1, Numbers(900, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string code = PuzzleCode::Encode(c.width, c.height, c.numbers);
        EXPECT_TRUE(PuzzleCode::LooksLikeCode(code)) << code;
        for (char ch : code) EXPECT_NE(PuzzleCode::Alphabet.find(ch), std::string_view::npos) << code;
        const auto decoded = PuzzleCode::Decode(code);
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        EXPECT_EQ(decoded.level.width, c.width);
        EXPECT_EQ(decoded.level.height, c.height);
        EXPECT_EQ(decoded.level.fieldData, c.numbers);
    }
    // Short enough to pass on: a 9 x 9 puzzle of 1 to 9 in 59 characters.
    EXPECT_EQ(PuzzleCode::Encode(9, 9, Numbers(81, 9)).size(), 59u);
    // Read back in small letters, with I, L and O for 1, 1 and 0, and blanks around.
    const std::string code = PuzzleCode::Encode(15, 15, Numbers(225, 15));
    std::string typed = " ";
    for (char ch : code) typed.push_back(ch == '1' ? 'l' : ch == '0' ? 'o' : static_cast<char>(std::tolower(ch)));
    typed += "\n";
    EXPECT_EQ(PuzzleCode::Decode(typed).level.fieldData, Numbers(225, 15));
}

TEST(PuzzleCode, EveryChangedCharacterIsCaught) {
    const std::string code = PuzzleCode::Encode(6, 6, Numbers(36, 6));
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (char other : PuzzleCode::Alphabet) {
            if (other == code[at]) continue;
            std::string changed = code;
            changed[at] = other;
            EXPECT_FALSE(PuzzleCode::Decode(changed).Ok()) << "position " << at << " as " << other;
        }
    }
}

TEST(PuzzleCode, BadCodesAreNamedAndBadPuzzlesCannotBeWritten) {
    const std::string good = PuzzleCode::Encode(5, 5, Numbers(25, 5));
    // A code with a valid check character around a body of the wrong length or size.
    auto withCheck = [](std::string body) {
        int sum = 0;
        for (std::size_t i = 0; i < body.size(); ++i)
            sum = (sum + static_cast<int>(2 * i + 1) * static_cast<int>(PuzzleCode::Alphabet.find(body[i]))) % 32;
        return body + PuzzleCode::Alphabet[static_cast<std::size_t>(sum)];
    };
    using Kind = Game::Levels::PuzzleProblem::Kind;
    using Args = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string code;
        const char* error;
        Kind kind;  // and its values, for the window's text in the player's language
        Args args;
    };
    const std::vector<Case> cases{
        {"empty", "  ", "the puzzle code is empty", Kind::CodeEmpty, {}},
        {"not a code character",
         good.substr(0, 4) + "-" + good.substr(5),
         "'-' at position 5 is not a letter or digit of a puzzle code",
         Kind::CodeBadCharacter,
         {"-", "5"}},
        {"U is not used",
         "U" + good.substr(1),
         "'U' at position 1 is not a letter or digit of a puzzle code",
         Kind::CodeBadCharacter,
         {"U", "1"}},
        {"a control character",
         "05\x01" + good.substr(3),
         "a control character at position 3 is not a letter or digit of a puzzle code",
         Kind::CodeControlCharacter,
         {"3"}},
        {"too short", "0505", "the puzzle code is too short", Kind::CodeTooShort, {}},
        {"mistyped",
         good.substr(0, good.size() - 1) + (good.back() == '0' ? '1' : '0'),
         "the puzzle code's check character does not match: a character is mistyped",
         Kind::CodeCheckMismatch,
         {}},
        {"cut short",
         withCheck(good.substr(0, good.size() - 3)),
         "the puzzle code has 17 characters; a puzzle of its size needs 19",
         Kind::CodeLength,
         {"17", "19"}},
        {"31 x 30",
         withCheck("0Z0Y0G"),
         "the puzzle code gives 30 rows of 31 cells, more than 900",
         Kind::CodeTooManyCells,
         {"30", "31", "900"}},
        {"no cells", withCheck("000505"), "the puzzle code gives a size without cells", Kind::CodeNoCells, {}},
        {"no numbers", withCheck("010100"), "the puzzle code gives no numbers", Kind::CodeNoNumbers, {}},
        // Two cells of numbers 1..3: 9 fields in one symbol, which holds up to 31.
        {"numbers beyond the size",
         withCheck("020103"
                   "Z"),
         "the puzzle code's numbers do not fit its size",
         Kind::CodeNumbersDoNotFit,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = PuzzleCode::Decode(c.code);
        EXPECT_EQ(decoded.error, c.error);
        EXPECT_EQ(decoded.problem.kind, c.kind);
        EXPECT_EQ(decoded.problem.args, c.args);
    }

    struct Unwritable {
        const char* name;
        int width;
        int height;
        std::vector<int> numbers;
    };
    const std::vector<Unwritable> unwritable{
        {"901 cells", 901, 1, Numbers(901, 16)},
        {"no column", 0, 3, {}},
        {"numbers missing", 2, 2, {1, 2, 3}},
        {"zero", 2, 1, {0, 1}},
        {"1024", 2, 1, {1024, 1}},
    };
    for (const auto& c : unwritable) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(PuzzleCode::Encode(c.width, c.height, c.numbers), Engine::ArgumentException);
    }
    EXPECT_FALSE(PuzzleCode::LooksLikeCode("puzzles/my.txt"));
    EXPECT_FALSE(PuzzleCode::LooksLikeCode("AB"));
}

}  // namespace
