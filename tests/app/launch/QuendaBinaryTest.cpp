// The game binary's command line end to end: the binary is looked for next to this test
// executable (the build puts every executable in one folder) and skipped when absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/launch/QuendaBinaryFixture.h"
#include "engine/storage/InstanceLock.h"
#include "engine/support/FileText.h"
#include "engine/support/TinyDisk.h"
#include "engine/system/AppInfo.h"

namespace {

namespace fs = std::filesystem;

using QuendaTests::Outcome;
using Tests::ReadFile;

using QuendaBinary = QuendaTests::QuendaBinaryFixture;

// Packaging scripts run these in a chroot whose home does not exist or cannot be written
// (help2man, a build as root): they must make and read nothing.
TEST_F(QuendaBinary, VersionAndHelpTouchNoFileEvenWithAnUnusableHome) {
    const fs::path home = temp / "no/home";
    const fs::path folder = temp / "named";
    const std::string environment = "-u XDG_DATA_HOME HOME='" + home.string() + "'";
    Outcome version = Start("--version", environment);
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "quenda " + std::string(Engine::AppInfo::Version()) + "\n");
    Outcome named = Start("--data-dir '" + folder.string() + "' --version", environment);
    EXPECT_EQ(named.exitCode, 0) << named.err;
    Outcome help = Start("--help", environment);
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_NE(help.out.find("Usage: quenda"), std::string::npos) << help.out;
    EXPECT_FALSE(fs::exists(temp / "no")) << "the home was made";
    EXPECT_FALSE(fs::exists(folder)) << "the named data folder was made";
}

TEST_F(QuendaBinary, WithoutScreensPrintsVersionAndDataFolder) {
    Outcome run = Start("--data-dir '" + temp.Path().string() + "' --seed 3");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Searched for rather than compared whole, since other lines share this output. The log file
    // checked next has to lie in the named folder itself.
    EXPECT_NE(run.out.find("Data folder: " + temp.Path().string()), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(temp / "quenda.log"));
}

// The option has to outlast the run: the test reads the preferences file after the process has
// ended, not anything the game prints.
TEST_F(QuendaBinary, LanguageOptionBecomesThePlayersLanguage) {
    Outcome run = Start("--data-dir '" + temp.Path().string() + "' --language pt-BR");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string prefs = ReadFile(temp / "prefs.json");
    EXPECT_NE(prefs.find("\"settings.language\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"pt-BR\""), std::string::npos) << prefs;
}

TEST_F(QuendaBinary, BadCommandLinesExitWithTwo) {
    for (const char* arguments : {"--no-such-option", "--seed", "--seed abc", "no-such-puzzle.txt", "a.txt b.txt"}) {
        Outcome run = Start(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find("quenda: "), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    Outcome help = Start("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos) << help.out;
}

TEST_F(QuendaBinary, UnusableDataFolderIsAStartupError) {
    std::ofstream(temp / "file") << "x";
    fs::path folder = temp / "file/data";
    Outcome run = Start("--data-dir '" + folder.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(folder.string()), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// In the language the running game's player chose, which it reads without touching.
TEST_F(QuendaBinary, ASecondGameOnTheSameDataFolderSaysSoAndTouchesNothing) {
    const fs::path folder = temp / "data";
    ASSERT_EQ(Start("--data-dir '" + folder.string() + "' --language de").exitCode, 0);
    const auto entries = Tests::FolderEntries(folder);
    const std::string prefs = ReadFile(folder / "prefs.json");
    {
        Engine::InstanceLock running(folder / "quenda.lock");
        ASSERT_TRUE(running.Held());
        Outcome second = Start("--data-dir '" + folder.string() + "'");
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_NE(second.err.find("another game is running"), std::string::npos) << second.err;
        EXPECT_NE(second.err.find("Quenda läuft bereits"), std::string::npos) << "the player's stored language: " << second.err;
        EXPECT_EQ(Tests::FolderEntries(folder), entries);
        EXPECT_EQ(ReadFile(folder / "prefs.json"), prefs);
        Outcome spanish = Start("--data-dir '" + folder.string() + "' --language es");
        EXPECT_NE(spanish.err.find("Quenda ya está en marcha"), std::string::npos) << "the command line's: " << spanish.err;
        EXPECT_EQ(ReadFile(folder / "prefs.json"), prefs) << "a second start stores no language";
    }
    EXPECT_EQ(Start("--data-dir '" + folder.string() + "'").exitCode, 0) << "the lock went with its holder";
}

TEST_F(QuendaBinary, ALogFileThatCannotBeOpenedLeavesTheLogOnStandardError) {
    const fs::path folder = temp / "data";
    fs::create_directories(folder / "quenda.log");  // a folder where the file should be
    Outcome run = Start("--data-dir '" + folder.string() + "'");
    // Losing the log file is no reason to stop: the run still ends with 0 and prints its usual
    // output.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("logging to standard error only"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("Data folder: "), std::string::npos) << run.out;
}

TEST_F(QuendaBinary, FailedWritesAndScriptsThatCannotBeReadExitHonestly) {
    const fs::path folder = temp / "data";
    std::ofstream(temp / "shot.txt") << "wait 0.1\nscreenshot /dev/full\n";
    struct Case {
        const char* name;
        std::string arguments;
        int exitCode;
        const char* said;
    };
    const std::vector<Case> cases{
        {"a screenshot to a full disk", "--screenshot /dev/full", 1, "No space left on device"},
        {"a script's screenshot to a full disk", "--script '" + (temp / "shot.txt").string() + "'", 1, "No space left on device"},
        {"a folder as the script", "--script '" + temp.Path().string() + "'", 2, "Is a directory"},
        {"an endless script", "--script /dev/zero", 2, "longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        Outcome run = Start("--headless --data-dir '" + folder.string() + "' " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.name << ": " << run.err;
    }
    EXPECT_TRUE(fs::exists("/dev/full")) << "a device is never removed as a cut picture";
}

TEST_F(QuendaBinary, AFirstStartOnAFullDiskPlaysFromMemoryButNeverHangsOrStops) {
    std::ofstream(temp / "moves.txt") << "wait 3.5\ndump\ntap UiRoot/MenuWindow/Buttons/Play\nwait 1\n"
                                         "tap DifficultySelector/Panel/Content/Easy\nwait 1.5\ndump\n";
    std::ofstream(temp / "first.txt") << "wait 3.5\ndump\n";
    struct Case {
        const char* size;
        const char* room;
        bool returning;     // else the very first start, whose first writes are the consent and changelog flags
        bool databaseFile;  // a database file was made, though its upgrade found no room and ran in memory
    };
    const Case cases[] = {
        {"4k", "for the preferences alone", true, false},
        {"16k", "for some settings and logs", true, false},
        {"64k", "for the user database but not its upgrade", true, true},
        {"4k", "at the very first start, for nothing much", false, false},
        {"64k", "at the very first start, for the user database but not its upgrade", false, true},
    };
    for (const Case& c : cases) {
        Tests::TinyDisk disk(c.size);
        if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";
        if (c.returning) WriteReturningPlayersPreferences(disk.Path());
        Outcome run = Start("--headless --data-dir '" + disk.Path().string() + "' --script '" +
                            (temp / (c.returning ? "moves.txt" : "first.txt")).string() + "'");
        const auto files = Tests::FolderEntries(disk.Path());
        EXPECT_EQ(std::count(files.begin(), files.end(), "levels.sqlite3"), 0) << c.room;
        ASSERT_EQ(run.exitCode, 0) << c.room << ": " << run.err;
        EXPECT_EQ(std::count(files.begin(), files.end(), "user_data.sqlite3"), c.databaseFile ? 1 : 0) << c.room;
        if (!c.returning) {
            EXPECT_NE(run.out.find("  GdprWindow ("), std::string::npos) << c.room << ": the consent is asked";
            continue;
        }
        const auto second = run.out.find("ApplicationInitializer", run.out.find("ApplicationInitializer") + 1);
        ASSERT_NE(second, std::string::npos) << c.room << ": " << run.out;
        const std::string menu = run.out.substr(0, second);
        EXPECT_NE(menu.find("  MenuWindow ("), std::string::npos) << c.room;
        EXPECT_NE(menu.find("\"Your progress could not be saved: disk full\""), std::string::npos) << c.room << ": " << menu;
        EXPECT_NE(run.out.find("  GameWindow (", second), std::string::npos) << c.room << ": the game is played from memory";
    }
}

// A returning player whose disk has filled: the saved game is read and continued, the
// notice tells that nothing more is saved, and the game ends cleanly (its last save fails
// as the windows close).
TEST_F(QuendaBinary, AReturningPlayerOnAFullDiskContinuesTheSavedGame) {
    // The saved game is made here, on a disk with room, and then copied, since a full disk could
    // not have taken the save.
    const fs::path ready = temp / "ready";
    fs::create_directories(ready);
    WriteReturningPlayersPreferences(ready);
    std::ofstream(temp / "ads.json") << R"({"fillRate": 0})";
    std::ofstream(temp / "new.txt") << "wait 2.5\ntap UiRoot/MenuWindow/Buttons/Play\nwait 1\n"
                                       "tap DifficultySelector/Panel/Content/Easy\nwait 1.5\n";
    std::ofstream(temp / "continue.txt") << "wait 3.5\ntap UiRoot/MenuWindow/Buttons/Continue\nwait 1.5\ndump\n";
    // Ends inside an open quote: each use appends its script's path and then the closing quote.
    const std::string common = "--headless --ads '" + (temp / "ads.json").string() + "' --script '";
    ASSERT_EQ(Start(common + (temp / "new.txt").string() + "' --data-dir '" + ready.string() + "'").exitCode, 0);

    Tests::TinyDisk disk("2m");
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";
    fs::copy(ready, disk.Path(), fs::copy_options::recursive);
    {
        std::ofstream filler(disk.Path() / "filler", std::ios::binary);
        // The loop ends only when a write fails. Flushing each block makes a full disk show in the
        // stream's state at once. A 2 MiB disk holds at most 512 blocks of 4096 bytes, fewer after
        // the copy. The enclosing block closes the file before the game starts, but the filler
        // stays on the disk.
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size()).flush()) {
        }
    }
    Outcome run = Start(common + (temp / "continue.txt").string() + "' --data-dir '" + disk.Path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("  GameWindow ("), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Your progress could not be saved: disk full\""), std::string::npos) << run.out;
}

}  // namespace
