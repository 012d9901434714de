#include "levels/save/ImportedLevelStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "levels/db/TempFolder.h"
#include "levels/db/UserDbProvider.h"
#include "levels/db/UserDbScript.h"
#include "levels/save/SqliteSaveManager.h"
#include "puzzle/records/PuzzleImport.h"
#include "statistics/SqliteStatisticsManager.h"

namespace {

using namespace Game::Levels;
using Data::DbProviders::UserDbProvider;
using Data::Sqlite::SqliteCommand;

// Id 99 and Hard are there to be replaced by the store. The seed shifts the numbers: the first one
// is 2 for seed 1 and 3 for seed 2, so these give different puzzles of one size. Nothing here
// makes the puzzle solvable.
LevelConfig Puzzle(int width, int height, int seed) {
    std::vector<int> numbers;
    for (int i = 0; i < width * height; ++i) numbers.push_back(1 + (i * 7 + seed) % 9);
    return LevelConfig(99, GameDifficulty::Hard, width, height, numbers);
}

class ImportedLevelStoreTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the store exists before its table does, but
    // the table is there before the first Keep.
    ImportedLevelStoreTest() {
        // The table as the user-data migration adds it.
        provider.Do([](SqliteCommand& command) {
            command.SetCommandText(std::string(Engine::Resources::LoadText("sql/migration_4_imported_levels.sql")));
            command.ExecuteNonQuery();
        });
    }

    // The order matters: the provider needs the folder's path and the store needs the provider.
    // Destruction runs the other way round.
    TempFolder folder;
    UserDbProvider provider{folder.File("user_data.sqlite3"), UserDbScript()};
    ImportedLevelStore store{provider};
};

TEST_F(ImportedLevelStoreTest, APuzzleKeptAgainIsTheSameLevelOfTheDifficultyOfItsSize) {
    const LevelConfig first = store.Keep(Puzzle(5, 5, 1), false);
    EXPECT_LT(first.id, 0);
    EXPECT_TRUE(PuzzleImport::IsImported(first));
    EXPECT_EQ(first.difficulty, GameDifficulty::Easy) << "its size's, not the one it came with";
    EXPECT_EQ(first.fieldData, Puzzle(5, 5, 1).fieldData);

    EXPECT_EQ(store.Keep(Puzzle(5, 5, 1), true).id, first.id);
    const LevelConfig other = store.Keep(Puzzle(5, 5, 2), false);
    EXPECT_NE(other.id, first.id);
    EXPECT_EQ(store.Keep(Puzzle(3, 3, 1), false).difficulty, GameDifficulty::None);
    EXPECT_EQ(store.Keep(Puzzle(15, 15, 1), false).difficulty, GameDifficulty::Expert);
    EXPECT_EQ(store.Count(), 4);
    EXPECT_THROW(store.Keep(LevelConfig(0, GameDifficulty::None, 31, 30, std::vector<int>(930, 1)), false),
                 Engine::ArgumentException);
    EXPECT_EQ(store.Count(), 4);
}

// The imported game is saved, continued and counted like any other.
TEST_F(ImportedLevelStoreTest, AnImportedGameSavesContinuesAndCountsWithItsSizesDifficulty) {
    // 7 x 7 = 49 cells count as Medium, although Puzzle set Hard. The save and the statistics have
    // to go by that.
    const LevelConfig level = store.Keep(Puzzle(7, 7, 3), false);
    SqliteSaveManager saves(provider);
    LevelData data(level, 20.0f, 1);
    // The snapshot comes before the change, so the history holds the state to return to.
    data.TakeHistorySnapshot();
    data.cellsColors[3] = Game::CellState::Black;
    data.timePlayed = 42.5f;
    saves.Save(level, data, SaveMode::All);

    LevelConfig loadedConfig;
    LevelData loaded;
    ASSERT_TRUE(saves.TryLoad(loadedConfig, loaded));
    EXPECT_EQ(loadedConfig.id, level.id);
    EXPECT_EQ(loadedConfig.difficulty, GameDifficulty::Medium);
    EXPECT_EQ(loadedConfig.fieldData, level.fieldData);
    EXPECT_EQ(loaded.cellsColors[3], Game::CellState::Black);
    EXPECT_EQ(loaded.history->Count(), 1);

    Statistics::SqliteStatisticsManager statistics(provider);
    statistics.AddCompletedLevel(loadedConfig, loaded);
    EXPECT_EQ(statistics.GetStatistics(GameDifficulty::Medium).GamesWon, 1);
    EXPECT_EQ(statistics.GetStatistics(GameDifficulty::Easy).GamesWon, 0);
    EXPECT_TRUE(saves.GetExcludedLevels(GameDifficulty::Medium).empty()) << "the shipped rotation is not touched";
}

// A user database made again from the init script (deleted, or set aside as damaged) has no
// table while the stored data version says the migration ran: the store makes it.
TEST(ImportedLevelStore, AUserDatabaseMadeAgainGetsItsTableAtFirstUse) {
    TempFolder folder;
    UserDbProvider provider{folder.File("user_data.sqlite3"), UserDbScript()};
    ImportedLevelStore store{provider};
    EXPECT_EQ(store.Count(), 0);
    EXPECT_LT(store.Keep(Puzzle(5, 5, 1), false).id, 0);

    provider.Do([](SqliteCommand& command) {
        command.SetCommandText("DROP TABLE imported_levels");
        command.ExecuteNonQuery();
    });
    // A new store on the same provider has to cope with the dropped table. Only the puzzle kept
    // after the drop is left to count.
    ImportedLevelStore next{provider};
    EXPECT_EQ(next.Keep(Puzzle(5, 5, 2), false).difficulty, GameDifficulty::Easy);
    EXPECT_EQ(next.Count(), 1);
}

}  // namespace
