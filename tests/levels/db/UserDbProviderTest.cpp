#include "levels/db/UserDbProvider.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/support/FileText.h"
#include "engine/support/LogRecorder.h"
#include "engine/support/TinyDisk.h"
#include "engine/support/Unprivileged.h"
#include "levels/db/SqliteException.h"
#include "levels/db/TempFolder.h"
#include "levels/db/UserDbScript.h"

using Data::DbProviders::UserDbProvider;
using Data::Sqlite::SqliteCommand;
namespace fs = std::filesystem;

namespace {

// Goes through the provider's own Do, so a failing statement has the same effect on the connection
// as a failing operation of the game. The query must yield an integer in its first column; other
// checks are turned into one in SQL, as with a comparison or COUNT(*).
std::int64_t Scalar(UserDbProvider& provider, const std::string& sql) {
    return provider.Do<std::int64_t>([&](SqliteCommand& command) {
        command.SetCommandText(sql);
        return command.ExecuteScalar().AsInt64();
    });
}

// The folder's files but SQLite's own companions of an open WAL database.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> files;
    // A "-journal" file is not filtered out, so a rollback journal left beside the database still
    // makes a comparison of the folder fail.
    for (auto& name : Tests::FolderEntries(folder))
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) files.push_back(name);
    return files;
}
using Tests::ReadFile;
using Tests::WriteFile;

// 2026-12-23 06:40:05 UTC.
std::chrono::system_clock::time_point FixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1798008005));
}

// Every test gets its own fixture and so an empty folder. Open() can be called repeatedly on the
// same path, each call standing for one start of the game. Providers are locals of the test body,
// so they close their files before the folder member is destroyed.
class UserDbProviderTest : public ::testing::Test {
protected:
    fs::path DbPath() const { return folder.File("user_data.sqlite3"); }
    std::unique_ptr<UserDbProvider> Open() { return std::make_unique<UserDbProvider>(DbPath(), UserDbScript(), FixedNow); }

    TempFolder folder;
};

}  // namespace

TEST_F(UserDbProviderTest, FirstStartCreatesTheSchemaAtVersionTwoAndNothingElse) {
    ASSERT_FALSE(UserDbScript().empty());
    auto provider = Open();
    EXPECT_FALSE(provider->ReplacedDamagedDatabase());
    EXPECT_EQ(Scalar(*provider, "PRAGMA user_version"), 2);
    for (const char* object : {"progress", "excluded_levels", "games_started", "games_completed_view"})
        EXPECT_EQ(Scalar(*provider, std::string("SELECT COUNT(*) FROM sqlite_master WHERE name='") + object + "'"), 1) << object;
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"user_data.sqlite3"});
}

TEST_F(UserDbProviderTest, TheSchemaGivesTheStoredDefaultsAndTheCompletedView) {
    auto provider = Open();
    // Two games are started but only the first has a completion time, so the completed view must
    // show one row, the one with 9 clicks. The progress row names just two columns and leaves the
    // others to their defaults.
    provider->DoTransaction([](SqliteCommand& command) {
        command.SetCommandText(
            "INSERT INTO progress (config, data) VALUES ('{}', x'00');"
            "INSERT INTO games_started (level_id, difficulty, timestamp_completed, time, clicks) VALUES (1, 2, 100, 5.5, 9);"
            "INSERT INTO games_started (level_id, difficulty) VALUES (3, 2);");
        command.ExecuteNonQuery();
    });
    EXPECT_EQ(Scalar(*provider, "SELECT hints FROM progress"), 1);
    // In SQL a sum with a NULL in it is NULL, so one query covers the defaults of three columns.
    EXPECT_EQ(Scalar(*provider, "SELECT hints_used + clicks + time FROM progress"), 0);
    EXPECT_EQ(Scalar(*provider, "SELECT length(hintsMap) FROM progress"), 0);
    // The comparison is made in SQL and gives 1 or 0, which lets Scalar check a blob although it
    // reads only integers.
    EXPECT_EQ(Scalar(*provider, "SELECT hex(history) = '0051' FROM progress"), 1);
    EXPECT_EQ(Scalar(*provider, "SELECT COUNT(*) FROM games_completed_view WHERE difficulty=2"), 1);
    EXPECT_EQ(Scalar(*provider, "SELECT clicks FROM games_completed_view"), 9);
}

TEST_F(UserDbProviderTest, ASecondStartKeepsTheExistingDatabase) {
    // The temporary provider lives until the end of this statement, so its connection is closed
    // before the second start below.
    Open()->Do([](SqliteCommand& command) {
        command.SetCommandText("INSERT INTO excluded_levels (difficulty, level_id) VALUES (1, 42)");
        command.ExecuteNonQuery();
    });
    auto again = Open();
    EXPECT_FALSE(again->ReplacedDamagedDatabase());
    EXPECT_EQ(Scalar(*again, "SELECT level_id FROM excluded_levels"), 42);
}

TEST_F(UserDbProviderTest, AFailingInitScriptLeavesNoFileForTheNextStartToTrust) {
    // The version is already set to 2 when the third statement fails to parse. A file left at that
    // point would claim the finished schema while lacking most of its tables, which is why the
    // folder must be empty after the throw.
    const std::string broken = "CREATE TABLE progress (config TEXT); PRAGMA user_version = 2; CREATE TABLE oops (;";
    EXPECT_THROW(UserDbProvider(DbPath(), broken, FixedNow), Data::Sqlite::SqliteException);
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());

    // The same path with the real script must now behave like a first start.
    auto provider = Open();
    EXPECT_EQ(Scalar(*provider, "PRAGMA user_version"), 2);
    EXPECT_EQ(Scalar(*provider, "SELECT COUNT(*) FROM sqlite_master WHERE name='games_completed_view'"), 1);
}

TEST_F(UserDbProviderTest, EmptyLeftoversAreBuiltAgainWithoutABackup) {
    // A zero-length file, and a database without tables at version 0: what an interrupted
    // first start leaves behind. Neither holds anything worth keeping.
    for (const bool zeroLength : {true, false}) {
        // Removing a missing file is no error, so the first round passes here too. In the second
        // round the provider of the round before has already been destroyed at the end of the loop
        // body.
        fs::remove(DbPath());
        if (zeroLength) {
            WriteFile(DbPath(), "");
        } else {
            // This script creates no table, so the temporary provider leaves a database file that
            // holds no objects.
            UserDbProvider(DbPath(), "PRAGMA user_version = 0", FixedNow);
        }
        auto provider = Open();
        EXPECT_FALSE(provider->ReplacedDamagedDatabase()) << zeroLength;
        EXPECT_EQ(Scalar(*provider, "PRAGMA user_version"), 2) << zeroLength;
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"user_data.sqlite3"}) << zeroLength;
    }
}

TEST_F(UserDbProviderTest, AnOlderSoundDatabaseIsLeftForTheMigration) {
    // One table is enough to set this apart from the empty leftovers above: the version is also 0,
    // but there may be player data in it. The start must therefore neither run the creation script
    // nor add the missing games_started, and the version stays 0.
    UserDbProvider(DbPath(), "CREATE TABLE progress (level_id INTEGER, difficulty INTEGER, data BLOB);", FixedNow);
    auto provider = Open();
    EXPECT_FALSE(provider->ReplacedDamagedDatabase());
    EXPECT_EQ(Scalar(*provider, "PRAGMA user_version"), 0);
    EXPECT_EQ(Scalar(*provider, "SELECT COUNT(*) FROM sqlite_master WHERE name='games_started'"), 0);
}

TEST_F(UserDbProviderTest, AFileThatIsNotADatabaseIsMovedAsideUnchangedLoggedAndReplaced) {
    // The text does not begin with the header every SQLite database has, so SQLite refuses to read
    // it as one.
    const std::string garbage(5000, 'Q');
    WriteFile(DbPath(), garbage);
    // SQLite finds a rollback journal by the database's name alone. One that belonged to the old
    // file must not remain beside the new database, where it could be taken for its own.
    WriteFile(folder.File("user_data.sqlite3-journal"), "stale journal");
    // Created before the start, since the message to be checked is logged while the provider is
    // being constructed.
    Tests::LogRecorder log;

    auto provider = Open();
    ASSERT_TRUE(provider->ReplacedDamagedDatabase());
    // The stamp is FixedNow in UTC: 2026-12-23 06:40:05 becomes 20261223-064005, put between the
    // stem and the extension.
    const fs::path backup = folder.File("user_data.damaged-20261223-064005.sqlite3");
    EXPECT_EQ(*provider->DamagedDatabaseBackup(), backup);
    EXPECT_EQ(ReadFile(backup), garbage);
    EXPECT_FALSE(fs::exists(folder.File("user_data.sqlite3-journal")));
    EXPECT_EQ(Scalar(*provider, "PRAGMA user_version"), 2);

    const auto lines = log.Lines();
    const bool logged = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
        return line.first == Engine::LogLevel::Error && line.second.find(backup.string()) != std::string::npos;
    });
    EXPECT_TRUE(logged);
}

// A FIFO held the start in SQLite's open for good (with the lock held, and no window).
TEST_F(UserDbProviderTest, AFifoOrABrokenLinkInItsPlaceIsMovedAsideUnopenedAndReplaced) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(DbPath().c_str(), 0644), 0); }},
        {"a link into a loop", [&] { fs::create_symlink(DbPath(), DbPath()); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        plant();
        auto provider = Open();
        ASSERT_TRUE(provider->ReplacedDamagedDatabase());
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(*provider->DamagedDatabaseBackup())));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DbPath())));
        EXPECT_EQ(Scalar(*provider, "PRAGMA user_version"), 2);
    }
}

// A table of another shape locked Play at every start with a raw SQL message.
TEST_F(UserDbProviderTest, TablesOfAnotherShapeOrAnotherProgramsFileAreMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        const char* sql;  // run on a database the game made
        bool setAside;
    };
    const std::vector<Case> cases{
        {"a column missing", "ALTER TABLE progress DROP COLUMN history", true},
        {"a column the game cannot fill",
         "DROP TABLE excluded_levels; CREATE TABLE excluded_levels (difficulty INTEGER, level_id INTEGER, note TEXT NOT NULL)",
         true},
        {"another program's file",
         "DROP VIEW games_completed_view; DROP TABLE progress; DROP TABLE games_started; "
         "DROP TABLE excluded_levels; CREATE TABLE notes (body TEXT); PRAGMA user_version=0",
         true},
        {"a column of its own with a default", "ALTER TABLE progress ADD COLUMN extra INTEGER NOT NULL DEFAULT 3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        {
            auto made = Open();
            made->Do([&](SqliteCommand& command) {
                command.SetCommandText(c.sql);
                command.ExecuteNonQuery();
            });
            made->Do([&](SqliteCommand& command) {
                command.SetCommandText("PRAGMA wal_checkpoint(TRUNCATE)");
                command.ExecuteNonQuery();
            });
        }
        const std::string before = ReadFile(DbPath());
        Tests::LogRecorder log;
        auto provider = Open();
        EXPECT_EQ(provider->ReplacedDamagedDatabase(), c.setAside);
        if (!c.setAside) continue;
        EXPECT_EQ(ReadFile(*provider->DamagedDatabaseBackup()), before);
        EXPECT_EQ(Scalar(*provider, "SELECT COUNT(*) FROM pragma_table_info('progress') WHERE name='history'"), 1);
        EXPECT_EQ(Scalar(*provider, "PRAGMA user_version"), 2);
    }
}

TEST_F(UserDbProviderTest, ADatabaseWithDamagedPagesIsMovedAsideAndEarlierBackupsAreKept) {
    {
        // The inner scope closes the provider, so the rows are in the main file when its bytes are
        // read below. The 2000 rows make the file span more than two pages of 4096 bytes, which
        // the size check afterwards confirms.
        auto provider = Open();
        provider->DoTransaction([](SqliteCommand& command) {
            command.SetCommandText("INSERT INTO games_started (level_id, difficulty, time) VALUES (@id, 1, 1.5)");
            for (int i = 0; i < 2000; ++i) {
                command.AddParameter("@id", i);
                command.ExecuteNonQuery();
            }
        });
    }
    // Keep the header page intact so the file still opens, and scribble over the rest.
    std::string bytes = ReadFile(DbPath());
    ASSERT_GT(bytes.size(), 8192u);
    // With SQLite's default page size of 4096, the first page stays whole and each later page has
    // about every seventh byte overwritten.
    for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    WriteFile(DbPath(), bytes);
    // Takes the very name the fixed clock will produce, so the new backup has to move on to the
    // suffix -2 instead of replacing it.
    WriteFile(folder.File("user_data.damaged-20261223-064005.sqlite3"), "an earlier backup");

    auto provider = Open();
    ASSERT_TRUE(provider->ReplacedDamagedDatabase());
    EXPECT_EQ(*provider->DamagedDatabaseBackup(), folder.File("user_data.damaged-20261223-064005-2.sqlite3"));
    EXPECT_EQ(ReadFile(*provider->DamagedDatabaseBackup()), bytes);
    EXPECT_EQ(ReadFile(folder.File("user_data.damaged-20261223-064005.sqlite3")), "an earlier backup");
    // The table exists but is empty: the replacement is a new database, and no rows are salvaged
    // into it.
    EXPECT_EQ(Scalar(*provider, "SELECT COUNT(*) FROM games_started"), 0);
}

TEST_F(UserDbProviderTest, ADatabaseInUseByAnotherGameIsOpenedAsItIs) {
    Open()->Do([](SqliteCommand& command) {
        command.SetCommandText("INSERT INTO excluded_levels (difficulty, level_id) VALUES (2, 7)");
        command.ExecuteNonQuery();
    });
    // The other game is in the middle of a save through its own connection.
    Data::Sqlite::SqliteConnection other("Version=3;Uri=" + DbPath().string());
    other.Open();
    SqliteCommand save(other);
    // BEGIN IMMEDIATE takes the write lock at once and keeps it until the COMMIT below. A start
    // that needed to write, or that took a locked database for a damaged one, would fail here.
    save.SetCommandText("BEGIN IMMEDIATE; INSERT INTO excluded_levels (difficulty, level_id) VALUES (2, 8)");
    save.ExecuteNonQuery();

    auto second = Open();
    EXPECT_FALSE(second->ReplacedDamagedDatabase());
    // In WAL mode a reader is not blocked by a writer and sees the last committed state: level 7
    // is counted, the pending level 8 is not. After the commit the same provider counts both.
    EXPECT_EQ(Scalar(*second, "SELECT COUNT(*) FROM excluded_levels"), 1);

    save.SetCommandText("COMMIT");
    save.ExecuteNonQuery();
    EXPECT_EQ(Scalar(*second, "SELECT COUNT(*) FROM excluded_levels"), 2);
}

// What the player may not use, or must not have written over, stays exactly as it was:
// no backup, no new file, and an error that names the file and why.
TEST_F(UserDbProviderTest, AFileTheGameMayNotUseOrThatIsNewerIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* expected;
        bool needsUnprivileged;
    };
    const fs::path db = DbPath();
    const std::vector<Case> cases{
        {"newer schema",
         [&] {
             Open()->Do([](SqliteCommand& c) {
                 c.SetCommandText("PRAGMA user_version = 99");
                 c.ExecuteNonQuery();
             });
         },
         "schema version 99, newer than this game's 2", false},
        {"file without permissions",
         [&] {
             Open();
             fs::permissions(db, fs::perms::none);
         },
         "may not read or write the user database", true},
        {"read-only file",
         [&] {
             Open();
             fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "may not read or write the user database", true},
        {"read-only folder",
         [&] {
             Open();
             fs::permissions(db, fs::perms::all);
             fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
         },
         "may not write in the folder of the user database", true},
    };
    for (const auto& c : cases) {
        fs::permissions(folder.Path(), fs::perms::all);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        fs::permissions(folder.Path(), fs::perms::all);
        c.arrange();
        const auto perms = fs::status(db).permissions();
        fs::permissions(db, fs::perms::owner_read, fs::perm_options::add);
        const std::string before = ReadFile(db);
        fs::permissions(db, perms);
        const auto entries = FolderEntries(folder.Path());

        const auto attempt = [&]() -> std::string {
            UserDbProvider provider(db, UserDbScript(), FixedNow);
            return "opened";
        };
        const std::string seen = c.needsUnprivileged ? Tests::AsUnprivileged(attempt) : [&]() -> std::string {
            try {
                return attempt();
            } catch (const Data::DbProviders::NewerDatabaseException& e) {
                return e.what();
            }
        }();
        EXPECT_NE(seen.find(c.expected), std::string::npos) << c.name << ": " << seen;
        if (c.needsUnprivileged) {
            EXPECT_NE(seen.find(std::string(c.name) == "read-only folder" ? folder.Path().string() : db.string()),
                      std::string::npos)
                << c.name << ": " << seen;
        }
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(FolderEntries(folder.Path()), entries) << c.name;
        EXPECT_EQ(ReadFile(db), before) << c.name;
    }
}

TEST_F(UserDbProviderTest, MissingTablesIndexesAndViewsAreMadeAgainAndTheRestIsKept) {
    Open()->DoTransaction([](SqliteCommand& command) {
        command.SetCommandText(
            "INSERT INTO excluded_levels (difficulty, level_id) VALUES (3, 17);"
            "DROP VIEW games_completed_view; DROP TABLE progress; DROP TABLE games_started;");
        command.ExecuteNonQuery();
    });
    Tests::LogRecorder log;
    auto provider = Open();
    EXPECT_FALSE(provider->ReplacedDamagedDatabase());
    auto repaired = provider->RepairedObjects();
    std::sort(repaired.begin(), repaired.end());
    EXPECT_EQ(repaired, (std::vector<std::string>{"games_completed_view", "games_started", "games_started_completed",
                                                  "games_started_difficulty", "progress"}));
    EXPECT_EQ(Scalar(*provider, "SELECT level_id FROM excluded_levels WHERE difficulty=3"), 17);
    EXPECT_EQ(Scalar(*provider, "SELECT COUNT(*) FROM progress") + Scalar(*provider, "SELECT COUNT(*) FROM games_completed_view"),
              0);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"user_data.sqlite3"});
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_TRUE(Open()->RepairedObjects().empty());
}

TEST_F(UserDbProviderTest, AnUpgradedDatabaseWithoutTheNewerIndexesAndViewGetsThemWithoutAnError) {
    // What an upgrade from the first versions leaves: every table and row, but none of the
    // indexes and the view that only a new database was made with.
    Open()->DoTransaction([](SqliteCommand& command) {
        command.SetCommandText(
            "INSERT INTO excluded_levels (difficulty, level_id) VALUES (3, 17);"
            "DROP VIEW games_completed_view; DROP INDEX games_started_difficulty; DROP INDEX games_started_completed;"
            "DROP INDEX excluded_levels_difficulty;");
        command.ExecuteNonQuery();
    });
    Tests::LogRecorder log;
    auto provider = Open();
    EXPECT_TRUE(provider->RepairedObjects().empty()) << "nothing was lost, so nothing is told as repaired";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(Scalar(*provider,
                     "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('games_completed_view', "
                     "'games_started_difficulty', 'games_started_completed', 'excluded_levels_difficulty')"),
              4);
    EXPECT_EQ(Scalar(*provider, "SELECT level_id FROM excluded_levels WHERE difficulty=3"), 17);
}

TEST_F(UserDbProviderTest, SavesGoToTheWriteAheadLogAndASecondConnectionReadsThem) {
    auto provider = Open();
    provider->DoTransaction([](SqliteCommand& command) {
        command.SetCommandText("INSERT INTO excluded_levels (difficulty, level_id) VALUES (4, 99)");
        command.ExecuteNonQuery();
    });
    EXPECT_TRUE(provider->Connection().IsOpen()) << "kept open between operations";
    Data::Sqlite::SqliteConnection other("Version=3;mode=ReadOnly;Uri=" + DbPath().string());
    other.Open();
    SqliteCommand read(other);
    read.SetCommandText("SELECT level_id FROM excluded_levels WHERE difficulty=4");
    EXPECT_EQ(read.ExecuteScalar().AsInt64(), 99);
    read.SetCommandText("PRAGMA journal_mode");
    EXPECT_EQ(read.ExecuteScalar().AsText(), "wal");

    // A failed operation closes the connection; the next opens it again with its settings.
    EXPECT_THROW(provider->Do([](SqliteCommand& command) {
        command.SetCommandText("SELECT * FROM no_such_table");
        command.ExecuteScalar();
    }),
                 Data::Sqlite::SqliteException);
    EXPECT_FALSE(provider->Connection().IsOpen());
    EXPECT_EQ(Scalar(*provider, "PRAGMA synchronous"), 1) << "NORMAL";
}

TEST_F(UserDbProviderTest, ADatabaseThatFindsNoRoomOnTheDiskLivesInMemoryAndSaysWhy) {
    // Each table and index needs at least one page of its own, so the schema cannot fit in 8 KB.
    Tests::TinyDisk disk("8k");
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";
    UserDbProvider provider(disk.Path() / "user_data.sqlite3", UserDbScript(), FixedNow);
    EXPECT_TRUE(provider.InMemory());
    // Has to be an ASSERT: rethrowing a null exception_ptr is undefined behaviour.
    ASSERT_TRUE(provider.StorageFailure());
    try {
        std::rethrow_exception(provider.StorageFailure());
    } catch (const Data::Sqlite::SqliteException& e) {
        EXPECT_EQ(e.ResultCode(), SQLITE_FULL) << e.what();
    }
    EXPECT_EQ(Scalar(provider, "PRAGMA user_version"), 2);
    provider.DoTransaction([](SqliteCommand& command) {
        command.SetCommandText("INSERT INTO progress (config, data) VALUES ('{}', x'00')");
        command.ExecuteNonQuery();
    });
    // On a file, a failed operation closes the connection. Closing an in-memory database would
    // discard it, so the row inserted above must still be counted after this error.
    EXPECT_THROW(Scalar(provider, "SELECT nothing FROM progress"), Data::Sqlite::SqliteException);
    EXPECT_EQ(Scalar(provider, "SELECT COUNT(*) FROM progress"), 1) << "a failed operation keeps what the memory holds";
    // Calls the unfiltered Tests::FolderEntries, so that stray "-wal" and "-shm" files count as
    // leftovers too.
    EXPECT_TRUE(Tests::FolderEntries(disk.Path()).empty()) << "nothing is left for the next start to take for a database";
}

TEST_F(UserDbProviderTest, OnAFullDiskThePlayersDatabaseIsStillReadThoughItsLogIndexFindsNoRoom) {
    {
        auto provider = Open();
        provider->DoTransaction([](SqliteCommand& command) {
            command.SetCommandText("INSERT INTO progress (config, data) VALUES ('{}', x'00')");
            command.ExecuteNonQuery();
        });
    }
    // The "-shm" index of a WAL database takes 32 KB by itself, so it cannot fit beside the copied
    // file. Failing to create it must not send the provider to memory or make it treat the
    // player's file as damaged.
    Tests::TinyDisk disk("32k");  // the file and not much more
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";
    fs::copy_file(DbPath(), disk.Path() / "user_data.sqlite3");
    const std::string before = ReadFile(disk.Path() / "user_data.sqlite3");
    UserDbProvider provider(disk.Path() / "user_data.sqlite3", UserDbScript(), FixedNow);
    EXPECT_FALSE(provider.InMemory());
    EXPECT_FALSE(provider.ReplacedDamagedDatabase());
    EXPECT_EQ(Scalar(provider, "SELECT COUNT(*) FROM progress"), 1);
    // Ends the provider's use of the file first, so the comparison also covers what closing might
    // write.
    provider.Dispose();
    EXPECT_EQ(ReadFile(disk.Path() / "user_data.sqlite3"), before);
}
