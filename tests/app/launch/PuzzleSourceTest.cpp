#include "app/PuzzleSource.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "puzzle/records/PuzzleCode.h"

namespace {

using App::PuzzleSource;

// An argument is a file when one is there, a code when it is letters and digits, and a
// file that is missing when it looks like a file name; a file's problems start with its name.
TEST(PuzzleSource, AnArgumentIsReadAsThePlayerMeantIt) {
    Tests::TempFolder temp;
    const auto file = temp.Path() / "mine.txt";
    std::ofstream(file) << "1 3\n4 4 4\n";
    std::ofstream(temp.Path() / "bad.txt") << "1 2\n1 b\n";
    std::ofstream(temp.Path() / "large.txt") << std::string(PuzzleSource::MaxFileBytes + 1, ' ');
    const std::string code = Game::Levels::PuzzleCode::Encode(1, 3, std::vector<int>{4, 4, 4});
    for (const std::string& argument : {file.string(), code}) {
        const auto result = PuzzleSource::FromArgument(argument);
        EXPECT_TRUE(result.Ok()) << argument << ": " << result.error;
        EXPECT_EQ(result.level.fieldData, (std::vector<int>{4, 4, 4}));
    }
    struct Case {
        std::string argument;
        std::string expected;
    };
    const std::vector<Case> cases{
        {(temp.Path() / "bad.txt").string(), (temp.Path() / "bad.txt").string() + ": puzzle 1, line 2: 'b' in row 1"},
        {(temp.Path() / "gone.txt").string(), "gone.txt: No such file or directory"},
        {"gone.txt", "gone.txt: No such file or directory"},
        {temp.Path().string(), "Is a directory"},
        {(temp.Path() / "large.txt").string(), "large.txt: it is larger than 1 MiB"},
        {"0501AB", "too short"},
        {"my puzzle", "\"my puzzle\" is neither a puzzle file nor a puzzle code"},
    };
    for (const auto& c : cases) {
        const auto result = PuzzleSource::FromArgument(c.argument);
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.argument << ": " << result.error;
    }
}

// A FIFO dropped on the window froze the game waiting for a writer; from the command line
// one without a writer reads as empty rather than waiting.
TEST(PuzzleSource, AFifoIsNeverWaitedOnAndADroppedOneIsRefused) {
    Tests::TempFolder temp;
    const auto fifo = temp.Path() / "puzzle.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto dropped = PuzzleSource::FromFile(fifo, Engine::CappedFile::Accept::RegularOnly);
    EXPECT_FALSE(dropped.Ok());
    EXPECT_NE(dropped.error.find("puzzle.txt: it is not a regular file"), std::string::npos) << dropped.error;
    EXPECT_FALSE(PuzzleSource::FromArgument(fifo.string()).Ok());
}

}  // namespace
