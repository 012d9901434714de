// The game binary given a puzzle (--play FILE|CODE), driven by scripts as a player would:
// a bad puzzle stops it at once naming the problem; a good one is played by keys or by
// mouse at the cells' places from the dump to the win screen, counted with the
// difficulty of its size; an unfinished one is continued after a restart with its moves,
// undo and clock; one with several solutions plays with hints off and says so.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/launch/QuendaBinaryFixture.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/records/PuzzleTextReader.h"

namespace {

// Two equal numbers per line; shading (0,0) and (4,4) answers all of them.
constexpr const char* Puzzle5x5 = "5 5\n2 2 3 4 5\n2 3 4 5 1\n3 4 5 1 2\n4 5 1 2 3\n5 1 2 3 3\n";
const std::string Hint = "UiRoot/GameWindow/Frame/SafeArea/BottomBar/Hint";

struct Point {
    int x, y;
};

class PlayPuzzleBinary : public QuendaTests::QuendaBinaryFixture {
protected:
    void SetUp() override {
        QuendaBinaryFixture::SetUp();
        if (IsSkipped()) return;
        for (const auto& folder : {Data(), temp / "look"}) {
            std::filesystem::create_directories(folder);
            WriteReturningPlayersPreferences(folder);
        }
        std::ofstream(temp / "ads.json") << R"({"fillRate": 0.0})";  // no advert between the win and its screen
        std::ofstream(temp / "puzzle.txt") << Puzzle5x5;
    }

    std::filesystem::path Data() const { return temp / "data"; }

    QuendaTests::Outcome Play(const std::string& arguments, const std::string& script) { return Play(arguments, script, Data()); }
    QuendaTests::Outcome Play(const std::string& arguments, const std::string& script, const std::filesystem::path& data) {
        std::ofstream(temp / "script.txt") << script;
        return Start("--headless --ads '" + (temp / "ads.json").string() + "' --data-dir '" + data.string() + "' --script '" +
                     (temp / "script.txt").string() + "' " + arguments);
    }
    // Where the puzzle's cells are, seen in a game of another data folder.
    std::vector<Point> LookAtCells() {
        const auto look = Play(PuzzleFile(), "wait 1.5\ndump\n", temp / "look");
        EXPECT_EQ(look.exitCode, 0) << look.err;
        return Cells(look.out);
    }

    std::string PuzzleFile() const { return "--play '" + (temp / "puzzle.txt").string() + "'"; }

    // The rows of a query on the player's database, columns joined by '|'.
    std::vector<std::string> Query(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((Data() / "user_data.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                db, sql.c_str(),
                [](void* out, int n, char** values, char**) {
                    std::string row;
                    for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
                    static_cast<std::vector<std::string>*>(out)->push_back(row);
                    return 0;
                },
                &rows, nullptr);
        }
        sqlite3_close(db);
        return rows;
    }

    // The centres of the field's cells, row by row, as the dump draws them.
    static std::vector<Point> Cells(const std::string& dump) {
        std::vector<Point> cells;
        const std::regex cell(R"(\n +Cell \(([0-9.]+), ([0-9.]+), ([0-9.]+), ([0-9.]+)\))");
        for (std::sregex_iterator it(dump.begin(), dump.end(), cell), end; it != end; ++it)
            cells.push_back({static_cast<int>(std::stof((*it)[1]) + std::stof((*it)[3]) / 2),
                             static_cast<int>(std::stof((*it)[2]) + std::stof((*it)[4]) / 2)});
        return cells;
    }
    // Each dump of a run's output, in order.
    static std::vector<std::string> Dumps(const std::string& out) {
        std::vector<std::string> dumps;
        for (std::size_t at = out.find("ApplicationInitializer"); at != std::string::npos;) {
            const std::size_t next = out.find("ApplicationInitializer", at + 1);
            dumps.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
            at = next;
        }
        return dumps;
    }
    static std::string Tap(Point p, const char* button = "") {
        return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + button + "\n";
    }
};

TEST_F(PlayPuzzleBinary, ABadPuzzleExitsWithTwoNamingTheProblemAndTouchesNothing) {
    std::ofstream(temp / "short.txt") << "2 3\n1 2 3\n1 2\n";
    std::ofstream(temp / "none.txt") << "2 2\n1 1\n1 1\n";
    struct Case {
        const char* name;
        std::string argument;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a missing file", "--play '" + (temp / "gone.txt").string() + "'", "gone.txt: No such file or directory"},
        {"a folder", "--play '" + temp.Path().string() + "'", "Is a directory"},
        {"a short row", "--play '" + (temp / "short.txt").string() + "'",
         "short.txt: puzzle 1, line 3: row 2 has 2 numbers, expected 3"},
        {"no solution", "--play '" + (temp / "none.txt").string() + "'", "none.txt: the puzzle has no solution"},
        {"a mistyped code", "--play 0501AB1234", "check character does not match"},
        {"neither", "--play 'my puzzle'", "\"my puzzle\" is neither a puzzle file nor a puzzle code"},
        {"nothing", "--play=", "Option --play expects a puzzle file or a puzzle code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Start("--headless --data-dir '" + (temp / "untouched").string() + "' " + c.argument);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(temp / "untouched"));
    }
}

TEST_F(PlayPuzzleBinary, KeysPlayAPuzzleFromAFileToTheWinScreenCountedWithItsSizesDifficulty) {
    const auto run = Play(PuzzleFile(),
                          "wait 1.5\n"
                          "key space\n"  // the cursor starts on the first cell
                          "key right\nkey right\nkey right\nkey right\n"
                          "key down\nkey down\nkey down\nkey down\n"
                          "key space\n"
                          "wait 3\n"
                          "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("  WinScreen ("), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Difficulty (24.7, 57.7, 109.9, 33.0) \"Easy\""), std::string::npos) << run.out;
    EXPECT_EQ(Query("SELECT id, width, height FROM imported_levels"), (std::vector<std::string>{"1|5|5"}));
    EXPECT_EQ(Query("SELECT level_id, difficulty, clicks FROM games_started WHERE timestamp_completed NOT NULL"),
              (std::vector<std::string>{"-1|1|2"}));
    EXPECT_TRUE(Query("SELECT * FROM progress").empty()) << "a won game leaves no save";
}

TEST_F(PlayPuzzleBinary, AMouseGameByTheCellsPlacesFromTheDumpReachesTheWinScreen) {
    const auto cells = LookAtCells();
    ASSERT_EQ(cells.size(), 25u);
    const Point rowStart = cells[10], rowEnd = cells[14];
    // Taps wait for the splash to go.
    const auto run = Play(PuzzleFile(), "wait 3\n" + Tap(cells[6], "right") +  // kept white
                                            "drag " + std::to_string(rowStart.x) + " " + std::to_string(rowStart.y) + " " +
                                            std::to_string(rowEnd.x - rowStart.x) + " 0 right\n" +  // a row kept white
                                            Tap(cells[0]) + "wait 0.5\ndump\n" + Tap(cells[24]) + "wait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].find("  WinScreen ("), std::string::npos) << "not won with one cell to go";
    EXPECT_NE(dumps[1].find("  WinScreen ("), std::string::npos) << dumps[1];
    EXPECT_EQ(Query("SELECT level_id, difficulty FROM games_started"), (std::vector<std::string>{"-1|1"}));
}

TEST_F(PlayPuzzleBinary, AnImportedGameIsContinuedAfterARestartWithItsMovesUndoAndClock) {
    const auto cells = LookAtCells();
    ASSERT_EQ(cells.size(), 25u);
    ASSERT_EQ(Play(PuzzleFile(), "wait 3\n" + Tap(cells[0]) + "wait 1.5\n").exitCode, 0);  // the first shading, saved
    ASSERT_EQ(Query("SELECT hex(substr(data, 1, 1)), instr(config, '\"id\":-1') > 0 FROM progress"),
              (std::vector<std::string>{"02|1"}));  // Black

    const auto run = Play("",
                          "wait 3\n"
                          "tap UiRoot/MenuWindow/Buttons/Continue\n"
                          "wait 1\n"
                          "dump\n"
                          "key ctrl+z\n" +  // the first shading undone...
                              Tap(cells[24]) +
                              "wait 3\ndump\n" +  // ...so the last one does not win
                              Tap(cells[0]) + "wait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_NE(dumps[0].find("  GameWindow ("), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("\"Clicks 1\""), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("\"Time 00:00\""), std::string::npos) << "the clock goes on from where it was";
    EXPECT_EQ(dumps[1].find("  WinScreen ("), std::string::npos);
    EXPECT_NE(dumps[2].find("  WinScreen ("), std::string::npos) << dumps[2];
    EXPECT_EQ(Query("SELECT level_id, difficulty FROM games_started"), (std::vector<std::string>{"-1|1"}));
}

// The same puzzle given again while its game is unfinished goes on with that game.
TEST_F(PlayPuzzleBinary, TheSamePuzzleAgainContinuesItsUnfinishedGame) {
    const auto cells = LookAtCells();
    ASSERT_EQ(cells.size(), 25u);
    ASSERT_EQ(Play(PuzzleFile(), "wait 3\n" + Tap(cells[0]) + "wait 1.5\n").exitCode, 0);
    const auto run = Play(PuzzleFile(), "wait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"Clicks 1\""), std::string::npos) << run.out;
    EXPECT_TRUE(Query("SELECT * FROM games_started").empty()) << "nothing abandoned";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM imported_levels"), (std::vector<std::string>{"1"}));
}

// A database that cannot keep the puzzle (a view put in its table's place by hand, which the
// store cannot make again or write into) is told in a popup over the menu, and the
// unfinished game stays saved.
TEST_F(PlayPuzzleBinary, APuzzleTheDatabaseCannotKeepIsToldAndTheSaveIsKept) {
    ASSERT_EQ(Play(PuzzleFile(), "wait 1.5\n").exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((Data() / "user_data.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "DROP TABLE imported_levels; CREATE VIEW imported_levels AS SELECT 1 AS id", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    std::ofstream(temp / "other.txt") << "3 3\n1 2 3\n2 3 1\n3 1 1\n";
    const auto run = Play("--play '" + (temp / "other.txt").string() + "'", "wait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"This puzzle cannot be played\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("imported_levels"), std::string::npos) << "the popup names the problem";
    EXPECT_EQ(run.out.find("  GameWindow ("), std::string::npos);
    EXPECT_EQ(Query("SELECT instr(config, '\"id\":-1') > 0 FROM progress"), (std::vector<std::string>{"1"}));
}

// On a very first start the consent and the tutorial game come first; the puzzle opens
// when the player leaves the tutorial.
TEST_F(PlayPuzzleBinary, OnAFirstStartThePuzzleWaitsForTheConsentAndTheTutorial) {
    std::filesystem::remove(Data() / "prefs.json");
    const auto run = Play(PuzzleFile(),
                          "wait 0.5\ndump\ntap UiRoot/GdprWindow/Card/Buttons/Ok\nwait 3\ndump\n"
                          "key escape\nwait 1.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0].find("  GameWindow ("), std::string::npos) << "the consent is asked first";
    EXPECT_NE(dumps[1].find("TutorialV2View ("), std::string::npos) << dumps[1];
    EXPECT_NE(Cells(dumps[1]).size(), 25u) << "the tutorial's field, not the puzzle's";
    EXPECT_EQ(Cells(dumps[2]).size(), 25u);
    EXPECT_NE(dumps[2].find("Difficulty (24.7, 57.7, 109.9, 33.0) \"Easy\""), std::string::npos) << dumps[2];
    EXPECT_EQ(Query("SELECT COUNT(*) FROM imported_levels"), (std::vector<std::string>{"1"}));
}

// The puzzle opens while the tutorial's game screen is still sliding away, on the same
// view: the tutorial's game must be done with it before the puzzle takes it over, or its
// late teardown unhooks the puzzle's cells and buttons.
TEST_F(PlayPuzzleBinary, ThePuzzleAfterTheFirstStartsTutorialTakesTapsAndTheBackKey) {
    const auto cells = LookAtCells();
    ASSERT_EQ(cells.size(), 25u);
    const struct {
        const char* way;
        std::string leave;
    } cases[] = {
        {"the back key", "key back\n"},
        {"the back button", "tap UiRoot/GameWindow/Frame/SafeArea/TopBar/Back\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        std::filesystem::remove_all(Data());
        std::filesystem::create_directories(Data());
        const auto run =
            Play("--play 05050525CQVNARF6725", "wait 0.5\ntap UiRoot/GdprWindow/Card/Buttons/Ok\nwait 3\n" + c.leave +
                                                   "wait 2\n" + Tap(cells[0]) + "wait 0.5\ndump\nkey back\nwait 1\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto dumps = Dumps(run.out);
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(Cells(dumps[0]).size(), 25u) << "the puzzle is on the screen";
        EXPECT_NE(dumps[0].find("Clicks (277.4, 57.7, 109.9, 33.0) \"Clicks 1\""), std::string::npos) << dumps[0];
        EXPECT_NE(dumps[1].find("  ExitPopup ("), std::string::npos) << "the back key asks to leave the puzzle: " << dumps[1];
    }
}

// Dropped on the window: a bad file is a popup naming its problem over the game, which
// goes on; a good one replaces the game, which is saved first and counted as started.
TEST_F(PlayPuzzleBinary, ADroppedFileReplacesTheGameOnceThePlayerAgreesOrSaysWhyItCannot) {
    const auto cells = LookAtCells();
    ASSERT_EQ(cells.size(), 25u);
    std::ofstream(temp / "bad.txt") << "3 3\n1 2 3\n2 3 1\n3 1 x\n";
    std::ofstream(temp / "other.txt") << "3 3\n1 2 3\n2 3 1\n3 1 1\n";
    const std::string dropOther = "drop " + (temp / "other.txt").string() + "\nwait 1\n";
    const auto run = Play(PuzzleFile(), "wait 3\n" + Tap(cells[0]) +
                                            "wait 1.2\n"
                                            "drop " +
                                            (temp / "bad.txt").string() +
                                            "\nwait 0.6\ndump\n"
                                            "tap UiRoot/GenericPopup/Card/Buttons/Ok\nwait 0.5\n" +
                                            dropOther + "dump\ntap UiRoot/GenericPopup/Card/Buttons/Cancel\nwait 1\ndump\n" +
                                            dropOther + "tap UiRoot/GenericPopup/Card/Buttons/Ok\nwait 1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 4u);
    const std::string &refused = dumps[0], &asked = dumps[1], &kept = dumps[2], &replaced = dumps[3];
    EXPECT_NE(refused.find("\"bad.txt, line 4: ‘x’ in row 3 is not a number.\""), std::string::npos) << refused;
    EXPECT_NE(refused.find("\"Clicks 1\""), std::string::npos) << "the game is kept";

    EXPECT_NE(asked.find("\"Your Easy game in progress will be lost.\""), std::string::npos) << asked;
    EXPECT_NE(asked.find("\"Continue it\""), std::string::npos);
    EXPECT_EQ(Cells(kept).size(), 25u) << "declined, the first puzzle goes on: " << kept;
    EXPECT_NE(kept.find("\"Clicks 1\""), std::string::npos);
    EXPECT_EQ(kept.find("  GenericPopup ("), std::string::npos);

    EXPECT_EQ(replaced.find("  GenericPopup ("), std::string::npos);
    EXPECT_EQ(Cells(replaced).size(), 9u) << replaced;
    EXPECT_NE(replaced.find("\"Clicks 0\""), std::string::npos);
    // Counted as started and given up once, at the confirmed replacement only.
    EXPECT_EQ(Query("SELECT level_id, difficulty, timestamp_completed FROM games_started"),
              (std::vector<std::string>{"-1|1|NULL"}));
    EXPECT_EQ(Query("SELECT instr(config, '\"id\":-2') > 0 FROM progress"), (std::vector<std::string>{"1"}));
}

TEST_F(PlayPuzzleBinary, APuzzleWithSeveralSolutionsPlaysWithHintsOffSaysSoAndCountsInNoDifficulty) {
    std::ofstream(temp / "two.txt") << "2 1\n4\n4\n";
    const auto run = Play("--play '" + (temp / "two.txt").string() + "'",
                          "wait 6\ndump\ntap " + Hint +
                              "\nwait 0.5\ndump\n"
                              "tap UiRoot/GenericPopup/Card/Buttons/Ok\nwait 0.5\nkey space\nwait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("more than one solution: it plays with hints off"), std::string::npos);
    EXPECT_NE(run.out.find("\"This puzzle has more than one solution, so hints are off\""), std::string::npos)
        << "said as long as the game lasts, not just as a hint's line does\n"
        << run.out;
    EXPECT_NE(run.out.find("\"Hints are off\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Own puzzle\""), std::string::npos) << "two cells are no difficulty's size";
    EXPECT_EQ(Query("SELECT several_solutions FROM imported_levels"), (std::vector<std::string>{"1"}));
    // Either answer wins; two cells are in no difficulty's statistics.
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_NE(dumps[2].find("  WinScreen ("), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("Value (43.3, 464.0, 108.5, 34.0) \"Own puzzle\""), std::string::npos) << dumps[2];
    EXPECT_EQ(Query("SELECT level_id, difficulty FROM games_started"), (std::vector<std::string>{"-1|0"}));
}

// A 30 x 30 puzzle (made by the level generator), the largest a player may bring: on a
// 1280 x 800 screen its cells are at least 20 pixels, it is played by mouse and keys,
// saved with the wide history, continued after a restart with its undo, and won.
TEST_F(PlayPuzzleBinary, AThirtyByThirtyPuzzleIsPlayedSavedContinuedAndWon) {
    std::ifstream source(std::filesystem::path(QUENDA_SOURCE_DIR) / "tests/app/launch/data/puzzle30x30.txt");
    const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    std::ofstream(temp / "puzzle.txt") << text;
    const auto items = Game::Levels::PuzzleTextReader::Read(text, false);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].Ok()) << items[0].error;
    const auto solved = Game::Exact::ExactSolver(30, 30, items[0].level.fieldData).Solve(2);
    ASSERT_EQ(solved.solutionCount, 1);
    std::vector<int> shaded;
    for (int i = 0; i < 900; ++i)
        if (solved.solutions[0][i]) shaded.push_back(i);
    ASSERT_GT(shaded.size(), 20u);

    const std::string screen = "--window 1280x800 ";
    const auto look = Play(screen + PuzzleFile(), "wait 1.5\ndump\n", temp / "look");
    ASSERT_EQ(look.exitCode, 0) << look.err;
    const auto cells = Cells(look.out);
    ASSERT_EQ(cells.size(), 900u);
    const std::regex size(R"(\n +Cell \([0-9.]+, [0-9.]+, ([0-9.]+), ([0-9.]+)\))");
    for (std::sregex_iterator it(look.out.begin(), look.out.end(), size), end; it != end; ++it) {
        ASSERT_GE(std::stof((*it)[1]), 20.0f) << (*it)[0];
        ASSERT_GE(std::stof((*it)[2]), 20.0f) << (*it)[0];
    }

    // Ten shaded cells by mouse, then the keyboard's cursor to the far corner (the keys
    // stop at the edges) and a shading there; the save follows within a second or so.
    std::string first = "wait 3\n";
    for (std::size_t k = 0; k < 10; ++k) first += Tap(cells[shaded[k]]);
    for (int k = 0; k < 35; ++k) first += "key right\n";
    for (int k = 0; k < 35; ++k) first += "key down\n";
    first += "key space\nwait 1.5\n";
    ASSERT_EQ(Play(screen + PuzzleFile(), first).exitCode, 0);
    std::string marked = "SELECT hex(substr(history, 1, 5)), hex(substr(data, 900, 1))";
    for (std::size_t k = 0; k < 10; ++k) marked += ", hex(substr(data, " + std::to_string(shaded[k] + 1) + ", 1))";
    EXPECT_EQ(Query(marked + " FROM progress"), (std::vector<std::string>{"FF000B8403|02|02|02|02|02|02|02|02|02|02|02"}))
        << "eleven moves in the wide history, the corner and the ten cells shaded";

    // Continued: the corner's shading undone, the rest of the solution tapped in.
    std::string second = "wait 3\ntap UiRoot/MenuWindow/Buttons/Continue\nwait 1\ndump\nkey ctrl+z\nwait 0.5\n";
    for (std::size_t k = 10; k < shaded.size(); ++k) second += Tap(cells[shaded[k]]);
    second += "wait 3\ndump\n";
    const auto run = Play(screen, second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_NE(dumps[0].find("  GameWindow ("), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("\"Clicks 11\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("  WinScreen ("), std::string::npos) << dumps[1];
    EXPECT_TRUE(Query("SELECT * FROM progress").empty()) << "a won game leaves no save";
    EXPECT_EQ(Query("SELECT level_id, difficulty FROM games_started WHERE timestamp_completed NOT NULL"),
              (std::vector<std::string>{"-1|0"}));
}

}  // namespace
