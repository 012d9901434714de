// The game binary started as a player would start it, with a script of taps: the
// consent question is answered (declined), the menu's Play opens the difficulty
// selector, and choosing a difficulty opens the game screen over the menu.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "app/launch/QuendaBinaryFixture.h"

namespace {

class StartupScript : public QuendaTests::QuendaBinaryFixture {
protected:
    QuendaTests::Outcome RunScript(const std::string& script) {
        const auto file = temp / "script.txt";
        std::ofstream(file) << script;
        return Start("--headless --data-dir '" + (temp / "data").string() + "' --script '" + file.string() + "'");
    }
};

TEST_F(StartupScript, PlayAndADifficultyOpenTheGameOverTheMenu) {
    const auto run = RunScript(
        "wait 0.5\n"
        "dump\n"
        "key escape\n"  // changes nothing: the player must choose
        "tap UiRoot/GdprWindow/Card/Buttons/Cancel\n"
        "wait 2.5\n"
        "key escape\n"  // leaves the first run's tutorial game
        "wait 1\n"
        "tap UiRoot/TutorialTip/Bubble/Ok\n"  // the tip tour of a first visit, three tips
        "tap UiRoot/TutorialTip/Bubble/Ok\n"
        "tap UiRoot/TutorialTip/Bubble/Ok\n"
        "wait 0.5\n"
        "tap UiRoot/MenuWindow/Buttons/Play\n"
        "wait 1\n"
        "tap DifficultySelector/Panel/Content/Easy\n"
        "wait 1.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto second = run.out.find("ApplicationInitializer", run.out.find("ApplicationInitializer") + 1);
    ASSERT_NE(second, std::string::npos) << run.out;
    const std::string before = run.out.substr(0, second);
    const std::string after = run.out.substr(second);
    EXPECT_NE(before.find("\"Your privacy\""), std::string::npos) << "the consent question is up first";
    EXPECT_EQ(before.find("GameWindow"), std::string::npos);
    EXPECT_NE(after.find("  GameWindow ("), std::string::npos) << after;
    EXPECT_NE(after.find("Splash [inactive]"), std::string::npos) << "the splash is gone";
    EXPECT_NE(after.find("\"Easy\""), std::string::npos);
}

TEST_F(StartupScript, DeclinedConsentIsAskedAgainAtTheNextStart) {
    const std::string script = "wait 0.5\ntap UiRoot/GdprWindow/Card/Buttons/Cancel\nwait 2.5\ndump\n";
    ASSERT_EQ(RunScript(script).exitCode, 0);
    const auto again = RunScript("wait 0.5\ndump\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("\"Your privacy\""), std::string::npos) << again.out;
}

}  // namespace

TEST_F(StartupScript, QuittingDuringTheFirstStartsTutorialKeepsItForTheNextStartAndLeavingItEndsIt) {
    const std::string accept = "wait 0.5\ntap UiRoot/GdprWindow/Card/Buttons/Ok\nwait 3\n";
    const auto first = RunScript(accept + "dump\n");  // the script ends: the game quits mid-tutorial
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_NE(first.out.find("  GameWindow ("), std::string::npos) << "the first start opens the tutorial";
    // Quit as the player does, by Ctrl+Q (the window's close button) a step further on.
    const auto quit = RunScript(
        "wait 3\ntap UiRoot/GameWindow/Frame/SafeArea/TutorialV2View/Panel/RightButtons/Next\n"
        "wait 1\ndump\nkey ctrl+q\n");
    ASSERT_EQ(quit.exitCode, 0) << quit.err;
    ASSERT_NE(quit.out.find("  GameWindow ("), std::string::npos) << "the tutorial was lost by quitting: " << quit.out;
    const auto again = RunScript("wait 3\ndump\nkey escape\nwait 1\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("  GameWindow ("), std::string::npos) << "the tutorial was lost by quitting: " << again.out;
    const auto after = RunScript("wait 3\ndump\n");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(after.out.find("  GameWindow ("), std::string::npos) << "left with the back key, it is over: " << after.out;
}

// A tap on the field while a step only explains is answered: the way on is named where
// the game writes its short notes, and the step and its cells stay as they were.
TEST_F(StartupScript, ATapOnTheTutorialsFieldWhileAStepExplainsNamesTheWayOn) {
    const auto look = RunScript("wait 0.5\ntap UiRoot/GdprWindow/Card/Buttons/Ok\nwait 3\ndump\n");
    ASSERT_EQ(look.exitCode, 0) << look.err;
    std::smatch cell;
    ASSERT_TRUE(std::regex_search(look.out, cell, std::regex(R"(\n +Cell \(([0-9.]+), ([0-9.]+), ([0-9.]+), ([0-9.]+)\)\n)")))
        << look.out;
    const int x = static_cast<int>(std::stof(cell[1]) + std::stof(cell[3]) / 2);
    const int y = static_cast<int>(std::stof(cell[2]) + std::stof(cell[4]) / 2);
    // Quit mid-tutorial: the next start opens it again at its first step.
    const auto run = RunScript("wait 3\ntap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"Tap Next to go on.\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Welcome to Quenda!"), std::string::npos) << "still the first step";
}
