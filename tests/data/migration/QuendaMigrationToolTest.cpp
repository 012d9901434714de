#include "data/migration/QuendaMigrationTool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/TempPreferences.h"
#include "data/migration/MigrationFailedException.h"
#include "data/migration/UserDatabaseFile.h"
#include "data/migration/VersionFetchingException.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/support/LogRecorder.h"
#include "levels/db/UserDbProvider.h"
#include "levels/provider/ILevelProvider.h"
#include "levels/save/SqliteSaveManager.h"
#include "puzzle/hints/HintConfigProvider.h"
#include "puzzle/records/LevelData.h"

using Data::DbProviders::UserDbProvider;
using Data::User::Migration::MigrationFailedException;
using Data::User::Migration::QuendaMigrationTool;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;
using QuendaTests::UserDatabaseFile;

namespace {

// Levels by (difficulty, id); a level provider that can be told to fail.
class FakeLevels final : public Game::Levels::ILevelProvider {
public:
    // Counts the call before it may throw, so a failed lookup is counted too. A miss resets config
    // to its default, so a caller cannot go on with a level from an earlier lookup.
    bool TryGet(int id, GameDifficulty difficulty, LevelConfig& config) override {
        ++lookups;
        if (failing) throw std::runtime_error("levels database is unreadable");
        const auto it = levels.find({difficulty, id});
        if (it == levels.end()) {
            config = LevelConfig();
            return false;
        }
        config = it->second;
        return true;
    }
    // Finds nothing and leaves both output parameters as they were.
    bool TryGetExcludedOrAny(GameDifficulty, std::span<const int>, bool&, LevelConfig&) override { return false; }

    // The key puts the difficulty first and the id second, so level 7 can exist once per
    // difficulty.
    std::map<std::pair<GameDifficulty, int>, LevelConfig> levels;
    // Read on each TryGet, so a test can switch it off between two runs and let the second one
    // succeed.
    bool failing = false;
    int lookups = 0;
};

// Easy: 5 hints per level before 3 wins, 3 after; Hard 2 and 1; no other difficulty.
Game::Hints::HintConfigProvider MakeHints() {
    Game::Hints::HintConfig easy, hard;
    easy.FreeHintsPerLevelNoWins = 5;
    easy.FreeHintsPerLevel = 3;
    hard.FreeHintsPerLevelNoWins = 2;
    hard.FreeHintsPerLevel = 1;
    // Medium is absent from this map, which is what
    // AGameOfADifficultyWithoutHintSettingsFailsTheStep relies on.
    return Game::Hints::HintConfigProvider({{GameDifficulty::Easy, easy}, {GameDifficulty::Hard, hard}});
}

// Const and built once, so no test can change the hint settings another one sees.
const Game::Hints::HintConfigProvider kHints = MakeHints();

const std::vector<std::string> kCurrentColumns = {"config",     "time", "clicks",   "hints",
                                                  "hints_used", "data", "hintsMap", "history"};

class QuendaMigrationToolTest : public ::testing::Test {
protected:
    QuendaTests::TempPreferences prefs;
    // Takes its folder from prefs, so prefs must stay declared above it: members are constructed
    // in declaration order. This only remembers the path; the file appears when something first
    // opens it.
    UserDatabaseFile file{prefs.Folder() / "user_data.sqlite3"};
    FakeLevels levels;
    Tests::LogRecorder log;

    QuendaMigrationToolTest() {
        // The one level that exists: easy (1 in the SQL rows), id 7, 2 by 2 cells. Its fields come
        // back as JSON in the migrated config column, so a change here also changes the text
        // expected there.
        levels.levels[{GameDifficulty::Easy, 7}] = LevelConfig(7, GameDifficulty::Easy, 2, 2, {1, 2, 2, 1});
    }

    std::unique_ptr<UserDbProvider> OpenUserDb() {
        // The script the game ships, so a fresh install is tested as the player gets it.
        return std::make_unique<UserDbProvider>(file.Path(), std::string(Engine::Resources::LoadText("sql/user_data_init.sql")));
    }

    // Runs the tool the way start-up does.
    bool Migrate(UserDbProvider& db) {
        QuendaMigrationTool tool(&db, &levels, kHints, prefs.Storage());
        tool.ActualVersion();
        const bool migrated = tool.TryMigrateUserData();
        tool.Dispose();
        return migrated;
    }

    std::string StoredVersion() {
        // Read from the file, so only what was flushed counts.
        Engine::PreferenceStore onDisk(prefs.Folder() / "prefs.json");
        // The marker tells a key that was never written from one that holds an empty text.
        return onDisk.HasKey("com.tovera.data.user_data_version") ? onDisk.GetString("com.tovera.data.user_data_version")
                                                                  : "<missing>";
    }

    void AddVersion0Game(int levelId, int difficulty, double time, int clicks, const char* dataHex) {
        file.Exec("INSERT INTO progress (level_id, difficulty, time, clicks, data) VALUES (" + std::to_string(levelId) + ", " +
                  std::to_string(difficulty) + ", " + std::to_string(time) + ", " + std::to_string(clicks) + ", " + dataHex +
                  ")");
    }

    void AddCompletedGames(int count) {
        for (int i = 0; i < count; ++i) file.Exec("INSERT INTO games_started VALUES (1, 1, 1600000000, 30.0, 12)");
        file.Exec("INSERT INTO games_started VALUES (2, 1, NULL, 0, 0)");  // started, never finished
    }
};

}  // namespace

TEST_F(QuendaMigrationToolTest, FreshInstallOnlyGetsTheImportedPuzzlesTable) {
    auto db = OpenUserDb();
    EXPECT_TRUE(Migrate(*db));
    // Also proves that the table exists, since a query on a missing table makes the helper throw.
    EXPECT_EQ(file.Scalar("SELECT COUNT(*) FROM imported_levels"), "0");
    EXPECT_EQ(StoredVersion(), "4");
    EXPECT_EQ(file.UserVersion(), "2");
    EXPECT_EQ(file.Columns("progress"), kCurrentColumns);
    // There is no saved game to convert, so the levels are never asked.
    EXPECT_EQ(levels.lookups, 0);
}

TEST_F(QuendaMigrationToolTest, VersionZeroDatabaseIsUpgradedToTheCurrentFormat) {
    struct Case {
        // Two and three wins lie on either side of the mark where the easy allowance drops from 5
        // hints to 3.
        int completedGames;
        int expectedHints;
    };
    // Easy gives 3 hints per level with 3 or more wins, 5 before.
    for (const Case c : {Case{2, 5}, Case{3, 3}}) {
        SCOPED_TRACE(c.completedGames);
        // The second round needs an empty path, because CreateVersion0 fails when its tables are
        // already there.
        std::filesystem::remove(file.Path());
        // Clears the "4" stored by the first round. With it in place the tool would take the data
        // as current and skip the migration.
        prefs.Store().DeleteAll();
        file.CreateVersion0();
        AddVersion0Game(7, 1, 42.5, 17, "x'000102'");
        AddVersion0Game(99, 1, 10.0, 3, "x'02'");  // its level is gone from the levels database
        AddCompletedGames(c.completedGames);

        auto db = OpenUserDb();
        EXPECT_TRUE(Migrate(*db));

        EXPECT_EQ(StoredVersion(), "4");
        EXPECT_EQ(file.UserVersion(), "2");
        EXPECT_EQ(file.Columns("progress"), kCurrentColumns);
        const auto rows = file.Rows("SELECT config, time, clicks, hints, hints_used, data, hintsMap, history FROM progress");
        // One row of the two is left: the game of level 99 is dropped because its level cannot be
        // found. ASSERT stops the test here, since the lines below index rows[0].
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], R"({"id":7,"difficulty":1,"width":2,"height":2,"fieldData":[1,2,2,1],"cellsColors":null})");
        EXPECT_EQ(rows[0][1], "42.5");
        EXPECT_EQ(rows[0][2], "17");
        EXPECT_EQ(rows[0][3], std::to_string(c.expectedHints));
        EXPECT_EQ(rows[0][4], "0");
        EXPECT_EQ(rows[0][5], "x'000102'");
        // The version 0 table has nothing to fill hintsMap and history from, so the step gives
        // them these fixed values.
        EXPECT_EQ(rows[0][6], "x''");
        EXPECT_EQ(rows[0][7], "x'0051'");
        // The records of earlier games are not touched.
        EXPECT_EQ(file.Scalar("SELECT COUNT(*) FROM games_started"), std::to_string(c.completedGames + 1));
        EXPECT_EQ(file.Scalar("SELECT COUNT(*) FROM imported_levels"), "0");
        EXPECT_TRUE(file.Rows("SELECT name FROM sqlite_temp_master").empty());
    }
}

TEST_F(QuendaMigrationToolTest, AMigratedGameCanBeContinued) {
    file.CreateVersion0();
    // One byte for each of the four cells: 0, 1, 2, 0 must load as white, gray, black, white.
    AddVersion0Game(7, 1, 42.5, 17, "x'00010200'");
    auto db = OpenUserDb();
    ASSERT_TRUE(Migrate(*db));

    // Loads through the game's own save manager, so the migrated row has to be readable to it and
    // not only look right in SQL.
    Game::Levels::SqliteSaveManager saves(*db);
    LevelConfig config;
    Game::Levels::LevelData data;
    ASSERT_TRUE(saves.TryLoad(config, data));
    EXPECT_EQ(config.id, 7);
    EXPECT_EQ(config.difficulty, GameDifficulty::Easy);
    EXPECT_EQ(config.fieldData, (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(data.timePlayed, 42.5f);
    EXPECT_EQ(data.clickCount, 17);
    // No finished games were added, so the allowance for fewer than 3 wins applies.
    EXPECT_EQ(data.hints, 5);
    EXPECT_EQ(data.hintsUsed, 0);
    EXPECT_EQ(data.cellsColors, (std::vector<Game::CellState>{Game::CellState::White, Game::CellState::Gray,
                                                              Game::CellState::Black, Game::CellState::White}));
}

TEST_F(QuendaMigrationToolTest, VersionOneWithTheLegacyRateUsDateRunsStepsTwoAndThree) {
    // No version is stored in the preferences, so the tool has to work out version 1 from the
    // database itself.
    file.CreateVersion1();
    file.Exec(R"(INSERT INTO progress VALUES ('{"id":7}', 5.0, 2, 1, 0, x'01'))");
    // The legacy value is a JSON string, so the quotes are part of the stored text.
    prefs.Store().SetString("last_rate_us_date", "\"2021-05-01T10:00:00Z\"");
    prefs.Store().Save();

    auto db = OpenUserDb();
    EXPECT_TRUE(Migrate(*db));
    // Drops the values held in memory and loads the file again, so the checks below see only what
    // the migration saved.
    prefs.Reopen();
    // The legacy record held a date and nothing else, so the new one takes that date and gets
    // false as its result.
    EXPECT_EQ(prefs.Store().GetString("rate_us_data"), R"({"last_time":"2021-05-01T10:00:00Z","last_result":false})");
    EXPECT_FALSE(prefs.Store().HasKey("last_rate_us_date"));
    EXPECT_EQ(StoredVersion(), "4");
    EXPECT_EQ(file.UserVersion(), "2");
    EXPECT_EQ(file.Columns("progress"), kCurrentColumns);
    // The config text comes through unchanged, even one as short as this; the step only adds the
    // two new columns.
    EXPECT_EQ(file.Rows("SELECT config, hintsMap, history FROM progress"),
              (std::vector<std::vector<std::string>>{{R"({"id":7})", "x''", "x'0051'"}}));
}

TEST_F(QuendaMigrationToolTest, VersionOneWithoutTheLegacyDateRunsOnlyStepThree) {
    file.CreateVersion1();
    // The new record already exists, so the legacy date left next to it is not migrated.
    prefs.Store().SetString("last_rate_us_date", "\"2021-05-01T10:00:00Z\"");
    prefs.Store().SetString("rate_us_data", R"({"last_time":"2022-01-01T00:00:00Z","last_result":true})");

    auto db = OpenUserDb();
    EXPECT_TRUE(Migrate(*db));
    EXPECT_EQ(StoredVersion(), "4");
    // Had step two run over it, this would read 2021 and false.
    EXPECT_EQ(prefs.Store().GetString("rate_us_data"), R"({"last_time":"2022-01-01T00:00:00Z","last_result":true})");
    EXPECT_TRUE(prefs.Store().HasKey("last_rate_us_date"));
    EXPECT_EQ(file.Columns("progress"), kCurrentColumns);
}

TEST_F(QuendaMigrationToolTest, AnUnreadableLegacyDateIsLoggedAndDropped) {
    file.CreateVersion1();
    // Lacks the JSON quotes and is no date, so it cannot be parsed.
    prefs.Store().SetString("last_rate_us_date", "last tuesday");

    auto db = OpenUserDb();
    EXPECT_TRUE(Migrate(*db));
    EXPECT_FALSE(prefs.Store().HasKey("last_rate_us_date"));
    // No record is made up from the bad date, and the migration still goes on to version 4 instead
    // of failing.
    EXPECT_FALSE(prefs.Store().HasKey("rate_us_data"));
    EXPECT_EQ(StoredVersion(), "4");
    EXPECT_TRUE(log.Contains("last tuesday"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(QuendaMigrationToolTest, AFailedStepKeepsTheDataAndIsRetriedAtTheNextStart) {
    file.CreateVersion0();
    AddVersion0Game(7, 1, 42.5, 17, "x'0001'");
    AddCompletedGames(1);
    const auto before = file.Rows("SELECT * FROM progress");
    // Makes the level lookup throw in the middle of step 0, after the tool has begun to convert
    // the saved game.
    levels.failing = true;

    {
        // Lives in its own block, so the provider is closed before the file is inspected and
        // before the second start opens it again.
        auto db = OpenUserDb();
        try {
            Migrate(*db);
            FAIL() << "the failure must reach start-up";
        } catch (const MigrationFailedException& error) {
            // The message names the version the step started from, while the cause is kept apart
            // as the inner message.
            EXPECT_STREQ(error.what(), "Error while migrating from version 0");
            EXPECT_EQ(error.CurrentVersion(), 0u);
            EXPECT_EQ(error.InnerMessage(), "levels database is unreadable");
            EXPECT_TRUE(error.InnerException());
        }
    }
    // Nothing of the step is left: schema, version and rows are as they were.
    EXPECT_EQ(file.UserVersion(), "0");
    EXPECT_EQ(file.Columns("progress"), (std::vector<std::string>{"level_id", "difficulty", "time", "clicks", "data"}));
    EXPECT_EQ(file.Rows("SELECT * FROM progress"), before);
    // The detected version is stored even though the step failed, so this is "0" and not
    // "<missing>". The next start begins from it.
    EXPECT_EQ(StoredVersion(), "0");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Error while migrating from version 0"));
    EXPECT_TRUE(log.Contains("levels database is unreadable"));

    levels.failing = false;
    // Stands for a new start: the preferences come from disk, not from the memory of the failed
    // run.
    prefs.Reopen();
    auto db = OpenUserDb();
    EXPECT_TRUE(Migrate(*db));
    EXPECT_EQ(StoredVersion(), "4");
    EXPECT_EQ(file.Columns("progress"), kCurrentColumns);
    // One finished game is below the 3-win mark, hence 5.
    EXPECT_EQ(file.Scalar("SELECT hints FROM progress"), "5");
}

TEST_F(QuendaMigrationToolTest, AGameOfADifficultyWithoutHintSettingsFailsTheStep) {
    file.CreateVersion0();
    // There is no medium level 7 either, but a missing level alone only drops the row, as with
    // level 99 above. The failure therefore comes from the hint settings.
    AddVersion0Game(7, 2, 1.0, 1, "x'00'");  // medium has no hint settings in this fixture
    auto db = OpenUserDb();
    EXPECT_THROW(Migrate(*db), MigrationFailedException);
    EXPECT_EQ(file.UserVersion(), "0");
    EXPECT_EQ(StoredVersion(), "0");
}

TEST_F(QuendaMigrationToolTest, ALaterStepFailureKeepsTheVersionsAlreadyReached) {
    // Stored version 2 over a database that lost its progress table: step 3 cannot run.
    file.CreateVersion1();
    file.Exec("DROP TABLE progress");
    prefs.Store().SetString("com.tovera.data.user_data_version", "2");
    auto db = OpenUserDb();
    try {
        Migrate(*db);
        FAIL();
    } catch (const MigrationFailedException& error) {
        // The version the failed step started from: 2, though the step itself is the third.
        EXPECT_EQ(error.CurrentVersion(), 2u);
    }
    EXPECT_EQ(file.UserVersion(), "1");
    EXPECT_EQ(prefs.Store().GetString("com.tovera.data.user_data_version"), "2");
}

TEST_F(QuendaMigrationToolTest, AStoredVersionIsTrustedAndNeverRedetected) {
    file.CreateVersion0();
    prefs.Store().SetString("com.tovera.data.user_data_version", "4");
    auto db = OpenUserDb();
    QuendaMigrationTool tool(db.get(), &levels, kHints, prefs.Storage());
    EXPECT_EQ(tool.ActualVersion(), std::optional<std::uint64_t>(4));
    EXPECT_FALSE(tool.TryMigrateUserData());
    EXPECT_EQ(file.UserVersion(), "0");

    prefs.Store().SetString("com.tovera.data.user_data_version", "17");
    QuendaMigrationTool future(db.get(), &levels, kHints, prefs.Storage());
    EXPECT_FALSE(future.TryMigrateUserData());
}

TEST_F(QuendaMigrationToolTest, AStoredVersionThatIsNoNumberIsWorkedOutFromTheDatabase) {
    prefs.Store().SetString("com.tovera.data.user_data_version", "three");
    auto db = OpenUserDb();
    QuendaMigrationTool tool(db.get(), &levels, kHints, prefs.Storage());
    EXPECT_EQ(tool.ActualVersion(), std::nullopt);
    EXPECT_TRUE(tool.TryMigrateUserData());
    EXPECT_EQ(prefs.Store().GetString("com.tovera.data.user_data_version"), "4");
    EXPECT_EQ(file.UserVersion(), "2");
}

TEST_F(QuendaMigrationToolTest, BothProvidersAreRequired) {
    auto db = OpenUserDb();
    try {
        QuendaMigrationTool tool(nullptr, &levels, kHints, prefs.Storage());
        FAIL();
    } catch (const Engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "userDbProvider");
    }
    try {
        QuendaMigrationTool tool(db.get(), nullptr, kHints, prefs.Storage());
        FAIL();
    } catch (const Engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "levelProvider");
    }
}

TEST_F(QuendaMigrationToolTest, ANegativeSchemaVersionCannotBeDetermined) {
    file.CreateVersion0();
    file.Exec("PRAGMA user_version=-4");
    auto db = OpenUserDb();
    QuendaMigrationTool tool(db.get(), &levels, kHints, prefs.Storage());
    EXPECT_THROW(tool.TryMigrateUserData(), Data::User::Migration::VersionFetchingException);
    EXPECT_EQ(StoredVersion(), "<missing>");
}

// A game killed between a step's database commit and the preference write that moves the
// version on: a child process runs the migration and dies by SIGKILL in exactly that
// window (the preference file is made unwritable after killAfterFlushes good writes, and
// the first write that then fails kills it). The next start must reach the current
// version with every step's work done once.
TEST_F(QuendaMigrationToolTest, AKillAfterAnyStepsCommitStillReachesTheCurrentVersionAtTheNextStart) {
    // Flush 1 stores the detected version 0; flush 1 + k follows step k's commit.
    for (int killedAfterStep = 1; killedAfterStep <= 4; ++killedAfterStep) {
        SCOPED_TRACE(killedAfterStep);
        std::filesystem::remove(file.Path());
        std::filesystem::remove(file.Path().string() + "-wal");
        std::filesystem::remove(file.Path().string() + "-shm");
        prefs.Store().DeleteAll();
        prefs.Store().Save();
        file.CreateVersion0();
        AddVersion0Game(7, 1, 42.5, 17, "x'000102'");
        AddCompletedGames(1);
        const std::filesystem::path blocker = prefs.Folder() / "prefs.json.tmp";

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int flushes = 0;
            prefs.Storage().SetWriteFailureHandler([&](const std::exception* error) {
                if (error) ::raise(SIGKILL);
                if (++flushes == killedAfterStep) std::filesystem::create_directory(blocker);
            });
            try {
                auto db = OpenUserDb();
                Migrate(*db);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(1);  // never killed: the window was missed
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        std::filesystem::remove(blocker);
        EXPECT_EQ(StoredVersion(), std::to_string(killedAfterStep - 1));

        prefs.Reopen();
        auto db = OpenUserDb();
        Migrate(*db);
        EXPECT_EQ(StoredVersion(), "4");
        EXPECT_EQ(file.UserVersion(), "2");
        EXPECT_EQ(file.Columns("progress"), kCurrentColumns);
        EXPECT_EQ(file.Rows("SELECT config, time, clicks, hints, data FROM progress"),
                  (std::vector<std::vector<std::string>>{
                      {R"({"id":7,"difficulty":1,"width":2,"height":2,"fieldData":[1,2,2,1],"cellsColors":null})", "42.5", "17",
                       "5", "x'000102'"}}));
        EXPECT_EQ(file.Scalar("SELECT version FROM user_data_version"), "4");
        EXPECT_EQ(file.Scalar("SELECT COUNT(*) FROM games_started"), "2");
    }
}

// What an earlier game, which kept the version in the preferences alone, left when it was
// killed after a step's commit: the database is a step ahead of the stored version. The
// step is not run over its own result (a column added twice failed every start).
TEST_F(QuendaMigrationToolTest, AStepWhoseVersionWasNeverStoredIsNotRunOverItsOwnResult) {
    struct Case {
        const char* name;
        const char* storedVersion;
        std::function<void()> build;
    };
    const std::vector<Case> cases{
        {"step 1 done, 0 stored", "0", [&] { file.CreateVersion1(); }},
        {"step 3 done, 2 stored", "2",
         [&] {
             file.CreateVersion1();
             file.Exec(
                 "ALTER TABLE progress ADD COLUMN hintsMap BLOB NOT NULL DEFAULT x''; "
                 "ALTER TABLE progress ADD COLUMN history BLOB NOT NULL DEFAULT x'0051'; PRAGMA user_version=2;");
         }},
        {"step 4 done, 3 stored", "3",
         [&] {
             auto db = OpenUserDb();
             db->Dispose();
             file.Exec(std::string(Engine::Resources::LoadText("sql/migration_4_imported_levels.sql")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.Path().string() + suffix);
        prefs.Store().DeleteAll();
        c.build();
        file.Exec(
            R"(INSERT INTO progress (config, time, clicks, hints, hints_used, data) VALUES ('{"id":7}', 5.0, 2, 4, 1, x'01'))");
        prefs.Store().SetString("com.tovera.data.user_data_version", c.storedVersion);
        prefs.Store().Save();

        auto db = OpenUserDb();
        EXPECT_NO_THROW(Migrate(*db));
        EXPECT_EQ(StoredVersion(), "4");
        EXPECT_EQ(file.Columns("progress"), kCurrentColumns);
        EXPECT_EQ(file.Rows("SELECT config, hints, hints_used FROM progress"),
                  (std::vector<std::vector<std::string>>{{R"({"id":7})", "4", "1"}}));
        EXPECT_EQ(file.UserVersion(), "2");
    }
}

TEST_F(QuendaMigrationToolTest, TheVersionTheDatabaseRecordsOutranksTheStoredKey) {
    struct Case {
        const char* name;
        const char* record;  // the table's row, as SQL values
        const char* stored;
        bool expectStep4;  // the imported puzzles' table made
    };
    const std::vector<Case> cases{
        {"recorded ahead of the key", "4", "3", false},
        {"recorded behind the key", "3", "4", true},
        {"a text record", "'four'", "3", true},
        {"a negative record", "-1", "3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.Path().string() + suffix);
        prefs.Store().DeleteAll();
        {
            auto db = OpenUserDb();
            db->Dispose();
        }
        // A table of another shape than the game's, so any value can stand in it.
        file.Exec(std::string("CREATE TABLE user_data_version (id INTEGER PRIMARY KEY, version); "
                              "INSERT INTO user_data_version VALUES (1, ") +
                  c.record + ")");
        prefs.Store().SetString("com.tovera.data.user_data_version", c.stored);
        prefs.Store().Save();

        auto db = OpenUserDb();
        Migrate(*db);
        EXPECT_EQ(StoredVersion(), "4");
        EXPECT_EQ(file.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name='imported_levels'"), c.expectStep4 ? "1" : "0");
    }
}

// A preference file that cannot be written (a full disk, say) no longer matters once the
// database records each step: the upgrade goes on and the next start agrees with it.
TEST_F(QuendaMigrationToolTest, AnUnwritablePreferenceFileDoesNotStopAnUpgradeTheDatabaseRecords) {
    file.CreateVersion1();
    prefs.Store().SetString("com.tovera.data.user_data_version", "2");
    prefs.Store().Save();
    const std::filesystem::path blocker = prefs.Folder() / "prefs.json.tmp";
    std::filesystem::create_directory(blocker);
    {
        auto db = OpenUserDb();
        EXPECT_TRUE(Migrate(*db));
    }
    EXPECT_EQ(StoredVersion(), "2");
    EXPECT_EQ(file.Scalar("SELECT version FROM user_data_version"), "4");
    EXPECT_TRUE(log.Contains("was not stored"));

    std::filesystem::remove(blocker);
    prefs.Reopen();
    auto db = OpenUserDb();
    EXPECT_FALSE(Migrate(*db));
    EXPECT_EQ(StoredVersion(), "4");
}
