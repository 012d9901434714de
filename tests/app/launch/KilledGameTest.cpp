// The real game killed with SIGKILL at random moments of a scripted game, again and again
// on one data folder. After every kill both databases must pass an integrity check, the
// preferences must load as they were, and the saved game must be the game as it stood a
// moment before the kill: the position after a prefix of the script's moves, at most
// about a second of play behind what the script had done.
//
// Every move taps the next cell in turn, so the position after g moves of the whole run
// is known without replaying the rules: cell i has been tapped (g - 1 - i) / n + 1 times
// (white, black, gray, white, ...). The script prints a "locate" line after each move and
// flushes it, so the lines in the pipe when the game dies count the moves it had made.
// Which moment the kill hits depends on the machine; what is checked does not.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch/QuendaBinaryFixture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/support/FileText.h"

namespace {

namespace fs = std::filesystem;

constexpr int Kills = 10;
constexpr int MovesPerRun = 60;
constexpr const char* FieldPath = "GameWindow/Frame/SafeArea/FieldLayout/Field";
constexpr const char* MovesDone = "locate GameWindow/Frame/SafeArea/FieldLayout/Field ";
// A move is a tap (two frames) and a wait of 0.1 s: eight frames of 1/60 s. The game saves
// whenever a second of play has passed, counted in ticks of 0.1 s that fall on frames, so
// a save may come a tick and a frame late. A kill may take the moves begun since the last
// save and the one under way.
constexpr double MoveSeconds = 8.0 / 60.0;
constexpr double MostSecondsBetweenSaves = 1.25;
constexpr int MostMovesLost = static_cast<int>(MostSecondsBetweenSaves / MoveSeconds) + 2;

// White, black, gray: what a tap makes of a cell, as stored (white 0, gray 1, black 2).
constexpr std::uint8_t Cycle[] = {0, 2, 1};

std::vector<std::uint8_t> CellsAfter(int moves, int cells) {
    std::vector<std::uint8_t> state(cells);
    for (int i = 0; i < cells; ++i) state[i] = Cycle[(moves > i ? (moves - 1 - i) / cells + 1 : 0) % 3];
    return state;
}

// Black to gray only confirms a cell: no click.
int ClicksAfter(int moves, int cells) {
    int clicks = 0;
    for (int i = 0; i < cells; ++i) {
        const int taps = moves > i ? (moves - 1 - i) / cells + 1 : 0;
        clicks += taps - (taps + 1) / 3;
    }
    return clicks;
}

struct SavedGame {
    bool found = false;
    std::vector<std::uint8_t> cells;
    int clicks = 0;
};

struct Database {
    explicit Database(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) error = sqlite3_errmsg(db);
    }
    ~Database() { sqlite3_close(db); }

    std::string IntegrityCheck() {
        std::string verdict = error;
        sqlite3_stmt* statement = nullptr;
        if (verdict.empty() && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK)
            verdict = sqlite3_errmsg(db);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            verdict +=
                (verdict.empty() ? "" : "; ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return verdict;
    }

    SavedGame Progress() {
        SavedGame saved;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT data, clicks FROM progress", -1, &statement, nullptr) != SQLITE_OK) return saved;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            saved.found = true;
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
            saved.cells.assign(bytes, bytes + sqlite3_column_bytes(statement, 0));
            saved.clicks = sqlite3_column_int(statement, 1);
        }
        sqlite3_finalize(statement);
        return saved;
    }

    sqlite3* db = nullptr;
    std::string error;
};

struct Point {
    int x, y;
};

class KilledGame : public QuendaTests::QuendaBinaryFixture {
protected:
    void SetUp() override {
        QuendaBinaryFixture::SetUp();
        if (IsSkipped()) return;
        data = temp / "data";
        fs::create_directories(data);
        WriteReturningPlayersPreferences(data);
        std::ofstream(temp / "ads.json") << R"({"fillRate": 0})";  // no adverts between the moves
    }

    std::string Arguments(const fs::path& script) const {
        return "--headless --seed 19 --data-dir '" + data.string() + "' --ads '" + (temp / "ads.json").string() + "' --script '" +
               script.string() + "'";
    }

    fs::path Script(const std::string& text) {
        const fs::path file = temp / "moves.script";
        std::ofstream(file) << text;
        return file;
    }

    // The cells' centres, in the order the dump lists them (the field's order).
    static std::vector<Point> CellCentres(const std::string& dump) {
        std::vector<Point> cells;
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);) {
            const auto at = line.find("Cell (");
            if (at == std::string::npos || line.find_first_not_of(' ') != at) continue;
            float x, y, w, h;
            if (std::sscanf(line.c_str() + at, "Cell (%f, %f, %f, %f)", &x, &y, &w, &h) == 4)
                cells.push_back({static_cast<int>(x + w / 2), static_cast<int>(y + h / 2)});
        }
        return cells;
    }

    struct Killed {
        std::string failure;  // why the run did not end in the planned kill; empty if it did
        int movesDone = 0;
        std::string err;
    };

    // Starts the game and kills it once it has printed killAfter move lines and a
    // further delay has passed; the move lines it wrote before dying are counted.
    Killed RunAndKill(const fs::path& script, int killAfter, int delayMs) {
        int out[2];
        EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
        const fs::path errFile = temp / "err.txt";
        const std::string command = "exec '" + binary.string() + "' " + Arguments(script) + " 2>'" + errFile.string() + "'";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        Killed result;
        std::string pending;
        auto readSome = [&](int timeoutMs) {
            pollfd wait{out[0], POLLIN, 0};
            if (::poll(&wait, 1, timeoutMs) <= 0) return false;
            char buffer[4096];
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got <= 0) return false;
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                if (pending.compare(0, std::string_view(MovesDone).size(), MovesDone) == 0) ++result.movesDone;
            return true;
        };
        // Slow is not stuck: a loaded machine running the sanitizers' build may take many
        // seconds to start. Only a game that prints no move for two minutes is stuck.
        while (result.movesDone < killAfter && readSome(120000)) {
        }
        const int seen = result.movesDone;
        for (int left = delayMs; left > 0; left -= 5) readSome(5);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (readSome(1000)) {
        }
        ::close(out[0]);
        const std::string progress =
            " after " + std::to_string(seen) + " of the " + std::to_string(killAfter) + " moves to wait for";
        if (WIFEXITED(status))
            result.failure = "the game ended by itself with exit code " + std::to_string(WEXITSTATUS(status)) + progress;
        else if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            result.failure = "the game died of signal " + std::to_string(WTERMSIG(status)) + progress;
        else if (seen < killAfter) result.failure = "the game printed no move for two minutes" + progress + " (stuck)";
        result.err = Tests::ReadFile(errFile);
        return result;
    }

    fs::path data;
};

TEST_F(KilledGame, EveryKillLeavesSoundFilesAndAtMostTheLastSecondOfMovesLost) {
    // The first start begins an easy game, which every later start continues.
    const auto first =
        Start(Arguments(Script("wait 2.5\ntap UiRoot/MenuWindow/Buttons/Play\nwait 1\n"
                               "tap DifficultySelector/Panel/Content/Easy\nwait 1.5\ndump\n")));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<Point> cells = CellCentres(first.out);
    const int n = static_cast<int>(cells.size());
    ASSERT_GE(n, 16) << first.out;
    // The moves of one run must not come round to the same position again.
    ASSERT_LT(MovesPerRun + 1, 3 * n);

    std::mt19937 random(19);
    int saved = 0;  // moves in the saved game
    for (int kill = 0; kill < Kills; ++kill) {
        std::string moves = "wait 2.5\ntap UiRoot/MenuWindow/Buttons/Continue\nwait 1\n";
        for (int k = 0; k < MovesPerRun; ++k) {
            const Point cell = cells[(saved + k) % n];
            moves += "tap " + std::to_string(cell.x) + ' ' + std::to_string(cell.y) + "\nwait 0.1\nlocate " + FieldPath + '\n';
        }
        moves += "wait 3600\n";
        // Now and then during start-up and the way to the game, mostly while moving.
        const int killAfter = std::uniform_int_distribution<int>(0, 9)(random) == 0
                                  ? 0
                                  : std::uniform_int_distribution<int>(1, MovesPerRun - 15)(random);
        const int delayMs = std::uniform_int_distribution<int>(0, killAfter == 0 ? 1500 : 40)(random);
        SCOPED_TRACE("kill " + std::to_string(kill + 1) + " after " + std::to_string(killAfter) + " moves and " +
                     std::to_string(delayMs) + " ms");
        const Killed run = RunAndKill(Script(moves), killAfter, delayMs);
        ASSERT_EQ(run.failure, "") << "its error output:\n" << run.err;

        for (const char* file : {"user_data.sqlite3", "levels.sqlite3"}) {
            Database db(data / file);
            EXPECT_EQ(db.IntegrityCheck(), "ok") << file;
        }
        for (const auto& name : Tests::FolderEntries(data)) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        {
            Engine::PreferenceStore prefs(data / "prefs.json");
            EXPECT_FALSE(prefs.SetAsidePath().has_value());
            EXPECT_EQ(prefs.GetInt("GDPR_accepted", 0), 1);
        }

        const SavedGame game = Database(data / "user_data.sqlite3").Progress();
        ASSERT_TRUE(game.found) << "the saved game is gone";
        const int done = saved + run.movesDone;
        int found = -1;
        for (int g = saved; g <= done + 1 && found < 0; ++g)
            if (CellsAfter(g, n) == game.cells) found = g;
        ASSERT_GE(found, 0) << "the saved position is no position the moves went through (" << run.movesDone << " moves after "
                            << saved << ")";
        EXPECT_EQ(game.clicks, ClicksAfter(found, n));
        EXPECT_LE(done - found, MostMovesLost) << "moves lost: " << run.movesDone << " made, " << found - saved << " saved";
        saved = found;
    }

    // A last start reaches the menu, which offers the saved game.
    const auto last = Start(Arguments(Script("wait 2.5\ndump\n")));
    ASSERT_EQ(last.exitCode, 0) << last.err;
    EXPECT_NE(last.out.find("MenuWindow"), std::string::npos) << last.out;
    EXPECT_NE(last.out.find("Continue ("), std::string::npos) << last.out;
}

}  // namespace
