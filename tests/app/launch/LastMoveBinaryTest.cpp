// The real game closed a moment after a move, before the clock's next report could save
// it: the move is there when the game starts again. A script's end closes the game the
// way closing its window does (the loop ends, the windows close, the host goes).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/launch/QuendaBinaryFixture.h"

namespace {

namespace fs = std::filesystem;

class LastMoveBinary : public QuendaTests::QuendaBinaryFixture {};

TEST_F(LastMoveBinary, AMoveInTheLastSecondBeforeTheGameClosesIsThereAtTheNextStart) {
    const fs::path data = temp / "data";
    fs::create_directories(data);
    WriteReturningPlayersPreferences(data);
    std::ofstream(temp / "ads.json") << R"({"fillRate": 0})";
    // Two seconds after the game was chosen its clock has made its first report (a second
    // of play, saved); the move comes after it, and the game closes 0.2 s later, long
    // before the next report.
    std::ofstream(temp / "move.txt") << "wait 2.5\ntap UiRoot/MenuWindow/Buttons/Play\nwait 1\n"
                                        "tap DifficultySelector/Panel/Content/Easy\nwait 2\n"
                                        "tap GameWindow/Frame/SafeArea/FieldLayout/Field/Cell\nwait 0.2\ndump\n";
    std::ofstream(temp / "continue.txt") << "wait 3.5\ntap UiRoot/MenuWindow/Buttons/Continue\nwait 1.5\ndump\n";
    const std::string common =
        "--headless --seed 3 --ads '" + (temp / "ads.json").string() + "' --data-dir '" + data.string() + "' --script '";

    const auto played = Start(common + (temp / "move.txt").string() + "'");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_NE(played.out.find("\"Clicks 1\""), std::string::npos) << "the move was made: " << played.out;

    const auto next = Start(common + (temp / "continue.txt").string() + "'");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.out.find("  GameWindow ("), std::string::npos) << "the menu offered the game: " << next.out;
    EXPECT_NE(next.out.find("\"Clicks 1\""), std::string::npos) << next.out;
}

}  // namespace
