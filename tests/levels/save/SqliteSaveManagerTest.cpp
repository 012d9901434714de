#include "levels/save/SqliteSaveManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/support/LogRecorder.h"
#include "levels/db/TempFolder.h"
#include "levels/db/UserDbProvider.h"
#include "levels/db/UserDbScript.h"
#include "puzzle/history/LevelHistory.h"

using namespace Game::Levels;
using Data::DbProviders::UserDbProvider;
using Data::Sqlite::SqliteCommand;
using Game::CellState;

namespace {

struct SavedGame {
    LevelConfig config;
    LevelData data;
};

// A game in progress on a width x height level: cells in all three states, every third
// cell fixed by a hint, counters set and a few moves in the history.
SavedGame MakeGame(int id, int width, int height, int moves = 3) {
    // Must not be 0, as the moves below take their cell modulo n.
    const int n = width * height;
    std::vector<int> numbers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) numbers[static_cast<std::size_t>(i)] = 1 + (i * 7 + id) % width;
    SavedGame game{LevelConfig(id, GameDifficulty::Hard, width, height, numbers), LevelData()};
    // The data is built from game.config, so it can replace the empty one only when the config is
    // in place.
    game.data = LevelData(game.config, 15.0f, 3);
    // The snapshot comes first, so undoing a move brings back the state before it. With id 7 on 9
    // x 9 the three moves set cells 7, 12 and 17 to the states 1, 2 and 1. On 1 x 1 they all hit
    // cell 0, and since the state alternates, each move still changes something to undo.
    for (int move = 0; move < moves; ++move) {
        game.data.TakeHistorySnapshot();
        game.data.cellsColors[static_cast<std::size_t>((move * 5 + id) % n)] = static_cast<CellState>(1 + move % 2);
    }
    for (int i = 0; i < n; i += 3) game.data.hintsMap[static_cast<std::size_t>(i)] = true;
    // Quarters are exact in a float, so the tests may compare times with EXPECT_EQ; id 7 gives
    // 130.25.
    game.data.timePlayed = 123.25f + static_cast<float>(id);
    game.data.clickCount = 40 + id;
    game.data.hints = -1;
    game.data.hintsUsed = 2;
    return game;
}

// The history in its byte form, in a buffer that has to be sized by GetBytesLength first.
// Comparing these bytes covers the contents of two histories and not just their counts.
std::vector<std::uint8_t> HistoryBytes(const LevelData& data) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(data.history->GetBytesLength()));
    data.history->GetBytes(bytes);
    return bytes;
}

class SqliteSaveManagerTest : public ::testing::Test {
protected:
    // Reads a single number with plain SQL, so a test can check the table without relying on
    // TryLoad.
    std::int64_t Scalar(const std::string& sql) {
        return provider.Do<std::int64_t>([&](SqliteCommand& command) {
            command.SetCommandText(sql);
            return command.ExecuteScalar().AsInt64();
        });
    }
    std::string Text(const std::string& sql) {
        return provider.Do<std::string>([&](SqliteCommand& command) {
            command.SetCommandText(sql);
            return command.ExecuteScalar().AsText();
        });
    }
    // Changes the table without the save manager knowing. The tests rely on the next load or check
    // reading the row afresh.
    void Execute(const std::string& sql) {
        provider.Do([&](SqliteCommand& command) {
            command.SetCommandText(sql);
            command.ExecuteNonQuery();
        });
    }

    // The provider needs the folder's path and the save manager needs the provider, so the members
    // have to stand in this order.
    TempFolder folder;
    UserDbProvider provider{folder.File("user_data.sqlite3"), UserDbScript()};
    SqliteSaveManager saves{provider};
};

}  // namespace

TEST_F(SqliteSaveManagerTest, ASavedGameLoadsBackTheSame) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{9, 9}, {15, 15}, {5, 3}, {1, 1}, {16, 16}, {30, 30}}) {
        const SavedGame game = MakeGame(7, width, height);
        saves.Save(game.config, game.data, SaveMode::All);

        LevelConfig config;
        LevelData data;
        ASSERT_TRUE(saves.TryLoad(config, data)) << width << "x" << height;
        EXPECT_EQ(config.id, game.config.id);
        EXPECT_EQ(config.difficulty, game.config.difficulty);
        EXPECT_EQ(config.width, width);
        EXPECT_EQ(config.height, height);
        EXPECT_EQ(config.fieldData, game.config.fieldData);
        EXPECT_EQ(data.cellsColors, game.data.cellsColors) << width << "x" << height;
        EXPECT_EQ(data.hintsMap, game.data.hintsMap) << width << "x" << height;
        EXPECT_EQ(data.timePlayed, game.data.timePlayed);
        EXPECT_EQ(data.clickCount, game.data.clickCount);
        EXPECT_EQ(data.hints, game.data.hints);
        EXPECT_EQ(data.hintsUsed, game.data.hintsUsed);
        EXPECT_EQ(data.history->Count(), game.data.history->Count());
        EXPECT_EQ(HistoryBytes(data), HistoryBytes(game.data)) << width << "x" << height;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM progress"), 1);

        // The loaded history undoes the moves of the saved one.
        std::vector<int> changed;
        ASSERT_TRUE(data.Undo(changed));
        EXPECT_FALSE(changed.empty());
    }
}

TEST_F(SqliteSaveManagerTest, A9x9GameStoresBlobsOf81And11And4052Bytes) {
    SavedGame game = MakeGame(1, 9, 9);
    // The hints of MakeGame stop at cell 78, so the map is set anew to reach the last cell.
    game.data.hintsMap.assign(81, false);
    for (const int cell : {0, 3, 6, 9, 80}) game.data.hintsMap[static_cast<std::size_t>(cell)] = true;
    saves.Save(game.config, game.data, SaveMode::All);
    // Colors take one byte per cell. Hints take one bit per cell, and 81 bits need 11 bytes. The
    // history is 2 + 50 * 81 = 4052 bytes, the same length with three moves in it as with none.
    EXPECT_EQ(Scalar("SELECT length(data) FROM progress"), 81);
    EXPECT_EQ(Scalar("SELECT length(history) FROM progress"), 4052);
    // Least significant bit first; cell 80 is bit 0 of byte 10, whose other bits stay 0.
    const auto hints = provider.Do<std::string>([](SqliteCommand& command) {
        command.SetCommandText("SELECT hex(hintsMap) FROM progress");
        return command.ExecuteScalar().AsText();
    });
    // Cells 0, 3 and 6 give 1 + 8 + 64 = 73, hex 49. Cell 9 is bit 1 of byte 1, hex 02. Bytes 2 to
    // 9 are zero, and cell 80 gives the final 01.
    EXPECT_EQ(hints, "4902000000000000000001");
}

TEST_F(SqliteSaveManagerTest, AnySaveOnAnEmptyTableWritesTheWholeGame) {
    for (const SaveMode mode : {SaveMode::TimeOnly, SaveMode::ProgressAndTime, SaveMode::All}) {
        // The row has to go before each round. With no row to update, a mode that wrote only its
        // own columns would leave nothing to rebuild the level from, so even TimeOnly must insert
        // the whole game.
        saves.DeleteSave();
        const SavedGame game = MakeGame(3, 4, 4);
        saves.Save(game.config, game.data, mode);
        LevelConfig config;
        LevelData data;
        ASSERT_TRUE(saves.TryLoad(config, data)) << static_cast<int>(mode);
        EXPECT_EQ(config.fieldData, game.config.fieldData) << static_cast<int>(mode);
        EXPECT_EQ(data.cellsColors, game.data.cellsColors) << static_cast<int>(mode);
        EXPECT_EQ(data.clickCount, game.data.clickCount) << static_cast<int>(mode);
    }
}

TEST_F(SqliteSaveManagerTest, EachModeWritesOnlyItsColumnsOverTheSingleRow) {
    const SavedGame first = MakeGame(1, 4, 4);
    saves.Save(first.config, first.data, SaveMode::All);

    // Differs from the first game in id, time, clicks, cells and history, so a column written by
    // the wrong mode shows up: the first has 41 clicks at 124.25, this one 42 at 125.25.
    SavedGame changed = MakeGame(2, 4, 4, 5);
    saves.Save(changed.config, changed.data, SaveMode::TimeOnly);
    LevelConfig config;
    LevelData data;
    ASSERT_TRUE(saves.TryLoad(config, data));
    EXPECT_EQ(config.id, 1);
    EXPECT_EQ(data.timePlayed, changed.data.timePlayed);
    EXPECT_EQ(data.clickCount, first.data.clickCount);
    EXPECT_EQ(data.cellsColors, first.data.cellsColors);

    saves.Save(changed.config, changed.data, SaveMode::ProgressAndTime);
    ASSERT_TRUE(saves.TryLoad(config, data));
    // The id is still that of the first game, because ProgressAndTime leaves the config column
    // alone. The newer cells fit it only because both levels are 4 x 4.
    EXPECT_EQ(config.id, 1);
    EXPECT_EQ(data.clickCount, changed.data.clickCount);
    EXPECT_EQ(data.cellsColors, changed.data.cellsColors);
    EXPECT_EQ(HistoryBytes(data), HistoryBytes(changed.data));

    saves.Save(changed.config, changed.data, SaveMode::All);
    ASSERT_TRUE(saves.TryLoad(config, data));
    EXPECT_EQ(config.id, 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM progress"), 1);
}

TEST_F(SqliteSaveManagerTest, AfterDeleteSaveThereIsNothingToLoad) {
    const SavedGame game = MakeGame(1, 3, 3);
    EXPECT_FALSE(saves.UnfinishedGameExists());
    saves.Save(game.config, game.data, SaveMode::All);
    EXPECT_TRUE(saves.UnfinishedGameExists());
    saves.DeleteSave();
    EXPECT_FALSE(saves.UnfinishedGameExists());

    // Filled beforehand, to see that a load that finds nothing leaves the caller's config as it
    // was.
    LevelConfig config(9, GameDifficulty::Easy, 1, 1, {1});
    LevelData data;
    EXPECT_FALSE(saves.TryLoad(config, data));
    EXPECT_EQ(config.id, 9);
}

TEST_F(SqliteSaveManagerTest, RowsWithColumnDefaultsLoadAsAGameWithoutHintsOrHistory) {
    // What the upgrade of an older save leaves: an empty hint map and the empty 81-cell
    // history. A 9 x 9 level adopts that history; a level of another size starts empty at
    // its own size rather than restoring cells of another shape.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{9, 9}, {5, 5}}) {
        const SavedGame game = MakeGame(1, width, height);
        saves.Save(game.config, game.data, SaveMode::All);
        // x'0051' is the number 81 in two bytes, high byte first, with no moves after it. For 9 x
        // 9 the expected length is 4052. For 5 x 5 the 81 does not match the 25 cells, and the
        // history must be a new one of 2 + 50 * 25 = 1252 bytes.
        Execute("UPDATE progress SET hintsMap = x'', history = x'0051'");
        LevelConfig config;
        LevelData data;
        ASSERT_TRUE(saves.TryLoad(config, data));
        EXPECT_EQ(data.hintsMap, std::vector<bool>(static_cast<std::size_t>(width * height), false));
        EXPECT_EQ(data.history->Count(), 0);
        EXPECT_EQ(data.history->GetBytesLength(), 2 + 50 * width * height);
        EXPECT_EQ(data.cellsColors, game.data.cellsColors);
    }
}

// A game of more than 255 cells stores its history in the wide form (a five-byte header,
// Game::LevelHistory); the cells and the hint bits are the same per-cell forms as ever.
TEST_F(SqliteSaveManagerTest, A30x30GameStoresBlobsOf900And113And45005Bytes) {
    const SavedGame game = MakeGame(1, 30, 30);
    saves.Save(game.config, game.data, SaveMode::All);
    EXPECT_EQ(Scalar("SELECT length(data) FROM progress"), 900);
    EXPECT_EQ(Scalar("SELECT length(hintsMap) FROM progress"), 113);
    EXPECT_EQ(Scalar("SELECT length(history) FROM progress"), 45005);
    EXPECT_EQ(Text("SELECT hex(substr(history, 1, 5)) FROM progress"), "FF00038403");
}

TEST_F(SqliteSaveManagerTest, ARowThatCannotMakeAGameIsCopiedAsideAndPlayGoesOn) {
    const SavedGame game = MakeGame(1, 3, 3);
    struct Case {
        const char* name;
        const char* update;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"JSON null", "UPDATE progress SET config = 'null'", "config is null"},
        {"not JSON", "UPDATE progress SET config = '{\"id\":'", "not valid JSON"},
        {"too few numbers", R"(UPDATE progress SET config = '{"id":1,"difficulty":3,"width":3,"height":3,"fieldData":[1]}')",
         "not a playable level"},
        {"too many cells", R"(UPDATE progress SET config = '{"id":1,"difficulty":3,"width":31,"height":30,"fieldData":[]}')",
         "not a playable level"},
        {"number past a double", R"(UPDATE progress SET config = '{"id":1,"difficulty":3e400}')", "not valid JSON"},
        {"unknown difficulty",
         R"(UPDATE progress SET config = '{"id":1,"difficulty":9,"width":3,"height":3,"fieldData":[1,2,3,2,3,1,3,1,2]}')",
         "difficulty 9"},
        {"short cells", "UPDATE progress SET data = x'0001'", "holds 2 cells"},
        {"bad cell state", "UPDATE progress SET data = x'000102090000000000'", "holds 9"},
        {"text time", "UPDATE progress SET time = 'soon'", "time"},
        {"endless time", "UPDATE progress SET time = 1e300", "play time Infinity"},
        {"negative time", "UPDATE progress SET time = -5", "play time -5"},
        {"huge clicks", "UPDATE progress SET clicks = 99999999999", "clicks"},
    };
    const std::string row = "SELECT quote(config) || quote(time) || quote(clicks) || quote(data) || quote(history) FROM ";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        saves.Save(game.config, game.data, SaveMode::All);
        Execute(c.update);
        const std::string stored = Text(row + "progress");

        const auto reason = saves.SetAsideUnplayableSave();
        ASSERT_TRUE(reason.has_value()) << c.name;
        EXPECT_NE(reason->find(c.reason), std::string::npos) << c.name << ": " << *reason;
        // Kept unchanged, every earlier one too; the table of the game is free again.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM progress_damaged"), static_cast<std::int64_t>(i + 1)) << c.name;
        EXPECT_EQ(Text(row + "progress_damaged ORDER BY rowid DESC LIMIT 1"), stored) << c.name;
        EXPECT_FALSE(saves.UnfinishedGameExists()) << c.name;
        LevelConfig config;
        LevelData data;
        EXPECT_FALSE(saves.TryLoad(config, data)) << c.name;
        EXPECT_FALSE(saves.SetAsideUnplayableSave().has_value()) << c.name;
    }
    saves.Save(game.config, game.data, SaveMode::All);
    LevelConfig config;
    LevelData data;
    EXPECT_TRUE(saves.TryLoad(config, data));
    EXPECT_FALSE(saves.SetAsideUnplayableSave().has_value());
}

TEST_F(SqliteSaveManagerTest, ExcludedLevelsAreKeptPerDifficultyInOrder) {
    EXPECT_TRUE(saves.GetExcludedLevels(GameDifficulty::Easy).empty());
    saves.AddExcludedLevel(GameDifficulty::Easy, 5);
    saves.AddExcludedLevel(GameDifficulty::Hard, 9);
    saves.AddExcludedLevel(GameDifficulty::Easy, 2);
    // Adding 5 again is not dropped: the list keeps repeats and the order of adding.
    saves.AddExcludedLevel(GameDifficulty::Easy, 5);
    EXPECT_EQ(saves.GetExcludedLevels(GameDifficulty::Easy), (std::vector<int>{5, 2, 5}));
    EXPECT_EQ(saves.GetExcludedLevels(GameDifficulty::Hard), (std::vector<int>{9}));

    saves.ClearExcludedLevels(GameDifficulty::Easy);
    EXPECT_TRUE(saves.GetExcludedLevels(GameDifficulty::Easy).empty());
    EXPECT_EQ(saves.GetExcludedLevels(GameDifficulty::Hard), (std::vector<int>{9}));
}

// A text id kept Easy from ever opening; an id past 32 bits failed the same way.
TEST_F(SqliteSaveManagerTest, ExcludedRowsThatHoldNoLevelNumberAreDroppedAndTheRestRead) {
    saves.AddExcludedLevel(GameDifficulty::Easy, 5);
    Execute("INSERT INTO excluded_levels VALUES (1, 'seven'), (1, 99999999999), (1, NULL), (1, 2.5), (3, 'other')");
    saves.AddExcludedLevel(GameDifficulty::Easy, 8);
    Tests::LogRecorder log;
    EXPECT_EQ(saves.GetExcludedLevels(GameDifficulty::Easy), (std::vector<int>{5, 8}));
    EXPECT_TRUE(log.Contains("Dropped 4"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM excluded_levels WHERE difficulty = 1"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM excluded_levels WHERE difficulty = 3"), 1) << "another difficulty's rows wait";
}

TEST_F(SqliteSaveManagerTest, TwoGamesSavingAtOnceNeverLeaveTwoRows) {
    // Each save checks for the row and then inserts or updates; two running games on one
    // data folder must not both see "no row" and both insert.
    std::atomic<int> failures{0};
    // Each thread has its own provider on the one file, as two running programs would. The deletes
    // come at 0, 10 and so on to 50, which are even, so the save right after them is a TimeOnly
    // one that may have to insert the whole game.
    auto player = [&](int id) {
        UserDbProvider own(folder.File("user_data.sqlite3"), UserDbScript());
        SqliteSaveManager ownSaves(own);
        const SavedGame game = MakeGame(id, 5, 5);
        for (int i = 0; i < 60; ++i) {
            try {
                if (i % 10 == 0) ownSaves.DeleteSave();
                ownSaves.Save(game.config, game.data, i % 2 ? SaveMode::All : SaveMode::TimeOnly);
            } catch (const std::exception&) {
                // An exception leaving the thread would end the program, so it is counted here and
                // checked after the joins. The counter is atomic because both threads can raise
                // it.
                ++failures;
            }
        }
    };
    std::thread first(player, 1);
    std::thread second(player, 2);
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    // Each player makes ten saves after its last delete, so whichever of them finishes last, a row
    // is there: exactly one, neither none nor two.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM progress"), 1);
}
