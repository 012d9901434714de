#include "statistics/SqliteStatisticsManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "levels/db/SqliteException.h"
#include "levels/db/TempFolder.h"
#include "levels/db/UserDbProvider.h"
#include "levels/db/UserDbScript.h"

using namespace Statistics;
using Data::DbProviders::UserDbProvider;
using Data::Sqlite::SqliteCommand;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;
using Game::Levels::LevelData;

namespace {

// A user database whose plain (non-transactional) operations can be made to fail, as a
// VACUUM does while another game reads the file.
class FlakyUserDbProvider : public UserDbProvider {
public:
    using UserDbProvider::Do;
    using UserDbProvider::UserDbProvider;
    // Only this overload can fail. The using-declaration above keeps the base's other overloads
    // visible, since an override alone would hide them. Code 5 is SQLite's "busy" result.
    void Do(const Action& action) override {
        if (failPlainOperations) throw Data::Sqlite::SqliteException("database is locked", 5);
        UserDbProvider::Do(action);
    }
    // Off at first, so that the database can be set up and filled; a test turns it on just around
    // the call that has to fail.
    bool failPlainOperations = false;
};

constexpr std::int64_t Now = 1798008005;  // 2026-12-23 06:40:05 UTC

class SqliteStatisticsManagerTest : public ::testing::Test {
protected:
    // Adds a finished game in one step, with no AddStartedLevel before it, and it counts as
    // started as well as won. The config arguments that no test looks at are the same in every
    // call.
    void Won(GameDifficulty difficulty, float time, int clicks, int levelId = 1) {
        const LevelConfig config(levelId, difficulty, 1, 1, {1});
        LevelData data;
        data.timePlayed = time;
        data.clickCount = clicks;
        stats.AddCompletedLevel(config, data);
    }
    // A game that was started and has no completion is what the statistics take for an abandoned
    // one.
    void Abandoned(GameDifficulty difficulty, int levelId = 1) { stats.AddStartedLevel(levelId, difficulty); }

    // For queries that give a single whole number; a REAL column is read separately as a double.
    std::int64_t Scalar(const std::string& sql) {
        return provider.Do<std::int64_t>([&](SqliteCommand& command) {
            command.SetCommandText(sql);
            return command.ExecuteScalar().AsInt64();
        });
    }

    TempFolder folder;
    FlakyUserDbProvider provider{folder.File("user_data.sqlite3"), UserDbScript()};
    SqliteStatisticsManager stats{
        provider,
        [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)) + std::chrono::milliseconds(900); }};
};

}  // namespace

TEST_F(SqliteStatisticsManagerTest, AFreshDatabaseHasAnEmptyRecordEverywhere) {
    for (const auto difficulty : {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard, GameDifficulty::Expert}) {
        const auto data = stats.GetStatistics(difficulty);
        EXPECT_TRUE(data.IsEmpty());
        EXPECT_EQ(data.GamesStarted, 0);
        EXPECT_EQ(data.GamesWon, 0);
        EXPECT_EQ(data.WinRate, 0.0f);
        EXPECT_EQ(data.BestTime.count(), 0.0);
        EXPECT_EQ(data.AvgTime.count(), 0.0);
        EXPECT_EQ(data.MinClicks, 0);
        EXPECT_EQ(data.AvgClicks, 0);
    }
    EXPECT_EQ(stats.GetWinStreak(), 0);
    EXPECT_EQ(stats.GetWinsTotal(), 0);
}

TEST_F(SqliteStatisticsManagerTest, FiguresOfOneDifficultyCountOnlyItsGames) {
    Won(GameDifficulty::Hard, 100.0f, 30);
    Won(GameDifficulty::Hard, 40.5f, 50);
    Won(GameDifficulty::Hard, 61.0f, 25);
    Abandoned(GameDifficulty::Hard);
    Won(GameDifficulty::Easy, 5.0f, 1);
    Abandoned(GameDifficulty::Medium);

    // Three wins and one abandoned game give 3 / 4 = 0.75, and the clicks give (30 + 50 + 25) / 3
    // = 35. Best time and fewest clicks come from different games, 40.5 from the second and 25
    // from the third, so each has to be found on its own.
    const auto hard = stats.GetStatistics(GameDifficulty::Hard);
    EXPECT_FALSE(hard.IsEmpty());
    EXPECT_EQ(hard.GamesStarted, 4);
    EXPECT_EQ(hard.GamesWon, 3);
    EXPECT_FLOAT_EQ(hard.WinRate, 0.75f);
    EXPECT_DOUBLE_EQ(hard.BestTime.count(), 40.5);
    EXPECT_DOUBLE_EQ(hard.AvgTime.count(), (100.0 + 40.5 + 61.0) / 3);
    EXPECT_EQ(hard.MinClicks, 25);
    EXPECT_EQ(hard.AvgClicks, 35);

    // Only abandoned games: started but no figures.
    const auto medium = stats.GetStatistics(GameDifficulty::Medium);
    // One started game is enough for the record not to be empty, even though every figure about
    // wins is zero.
    EXPECT_FALSE(medium.IsEmpty());
    EXPECT_EQ(medium.GamesStarted, 1);
    EXPECT_EQ(medium.GamesWon, 0);
    EXPECT_EQ(medium.WinRate, 0.0f);
    EXPECT_EQ(medium.MinClicks, 0);
    EXPECT_EQ(medium.BestTime.count(), 0.0);
}

TEST_F(SqliteStatisticsManagerTest, AverageClicksRoundHalfwayMeansToTheEvenNeighbour) {
    struct Case {
        std::vector<int> clicks;
        int average;
    };
    // The means of the first four are exact halves: 2.5 goes to 2, 3.5 to 4, 10.5 to 10, and 50 /
    // 4 = 12.5 to 12. The next two are 1.67 and 1.33 and go to the nearest whole number.
    const std::vector<Case> cases{{{2, 3}, 2},    {{3, 4}, 4},    {{10, 11}, 10}, {{10, 11, 14, 15}, 12},
                                  {{1, 2, 2}, 2}, {{1, 1, 2}, 1}, {{7}, 7}};
    for (const auto& c : cases) {
        // Without this the clicks of earlier cases would enter the mean.
        stats.Clear(GameDifficulty::Expert);
        for (const int clicks : c.clicks) Won(GameDifficulty::Expert, 10.0f, clicks);
        EXPECT_EQ(stats.GetStatistics(GameDifficulty::Expert).AvgClicks, c.average) << ::testing::PrintToString(c.clicks);
    }
}

TEST(StatisticsData, RoundHalfToEvenRoundsOnlyExactHalvesToEven) {
    const std::vector<std::pair<float, int>> cases{{2.5f, 2},    {3.5f, 4},   {0.5f, 0},   {1.5f, 2}, {2.4999f, 2},
                                                   {2.5001f, 3}, {-2.5f, -2}, {-3.5f, -4}, {7.0f, 7}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(StatisticsData::RoundHalfToEven(value), expected) << value;
}

TEST_F(SqliteStatisticsManagerTest, TheWinStreakCountsWinsSinceTheLastAbandonedGameOfAnyDifficulty) {
    struct Case {
        const char* events;  // W won, A abandoned, in order
        int streak;
        int total;
    };
    const std::vector<Case> cases{{"", 0, 0},    {"WWWAWW", 2, 5}, {"WWWW", 4, 4},    {"A", 0, 0},
                                  {"WWA", 0, 2}, {"AWW", 2, 2},    {"WAWAAWWW", 3, 5}};
    for (const auto& c : cases) {
        for (const auto difficulty : {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard, GameDifficulty::Expert})
            stats.Clear(difficulty);
        int i = 0;
        for (const char* e = c.events; *e; ++e, ++i) {
            // Spread over the difficulties: the streak and the total count all of them.
            const auto difficulty = static_cast<GameDifficulty>(1 + i % 4);
            if (*e == 'W') Won(difficulty, 20.0f, 10);
            else Abandoned(difficulty);
        }
        EXPECT_EQ(stats.GetWinStreak(), c.streak) << c.events;
        EXPECT_EQ(stats.GetWinsTotal(), c.total) << c.events;
    }
}

TEST_F(SqliteStatisticsManagerTest, ACompletedGameIsStoredWithItsLevelTimeClicksAndWholeSecondStamp) {
    Won(GameDifficulty::Medium, 12.3f, 77, 314);
    Abandoned(GameDifficulty::Easy, 15);
    // The table starts empty, so the won game is row 1 and the abandoned one row 2.
    EXPECT_EQ(Scalar("SELECT level_id FROM games_started WHERE rowid=1"), 314);
    EXPECT_EQ(Scalar("SELECT difficulty FROM games_started WHERE rowid=1"), 2);
    EXPECT_EQ(Scalar("SELECT timestamp_completed FROM games_started WHERE rowid=1"), Now);
    // The time reaches the table as the float nearest to 12.3, about 12.3000002 as a double, so it
    // is not equal to SQL's own 12.3. The exact comparison with the widened float follows.
    EXPECT_EQ(Scalar("SELECT time = CAST(12.3 AS REAL) FROM games_started WHERE rowid=1"), 0);  // a float, widened
    EXPECT_EQ(provider.Do<double>([](SqliteCommand& command) {
        command.SetCommandText("SELECT time FROM games_started WHERE rowid=1");
        return command.ExecuteScalar().AsDouble();
    }),
              static_cast<double>(12.3f));
    EXPECT_EQ(Scalar("SELECT clicks FROM games_started WHERE rowid=1"), 77);
    // All conditions stand in one query, so the count is 1 only if a single row meets every one of
    // them.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM games_started WHERE rowid=2 AND level_id=15 AND difficulty=1 AND "
                     "timestamp_completed IS NULL AND time IS NULL AND clicks IS NULL"),
              1);
}

TEST_F(SqliteStatisticsManagerTest, ClearForgetsOneDifficultyAndShrinksTheFile) {
    // Fills many pages with games of difficulty 3, which is Hard, so that deleting them frees
    // enough space to measure. One transaction spares a commit for each of the 5000 rows.
    provider.DoTransaction([](SqliteCommand& command) {
        command.SetCommandText(
            "INSERT INTO games_started (level_id, difficulty, timestamp_completed, time, clicks) "
            "VALUES (@id, 3, 1, 30.0, 12)");
        for (int i = 0; i < 5000; ++i) {
            command.AddParameter("@id", i);
            command.ExecuteNonQuery();
        }
    });
    Won(GameDifficulty::Easy, 9.0f, 4);
    // The database with its write-ahead log, where recent pages wait.
    const auto onDisk = [&] {
        auto wal = provider.DatabasePath();
        wal += "-wal";
        // The log file may be missing, and with an error code file_size reports that instead of
        // throwing; the log then counts as 0 bytes.
        std::error_code none;
        const auto walSize = std::filesystem::file_size(wal, none);
        return std::filesystem::file_size(provider.DatabasePath()) + (none ? 0 : walSize);
    };
    const auto before = onDisk();

    stats.Clear(GameDifficulty::Hard);
    EXPECT_TRUE(stats.GetStatistics(GameDifficulty::Hard).IsEmpty());
    EXPECT_EQ(stats.GetStatistics(GameDifficulty::Easy).GamesWon, 1);
    EXPECT_EQ(stats.GetWinsTotal(), 1);
    // In SQLite a deletion alone normally leaves the freed pages inside the file, so a smaller
    // total shows that the compaction ran. The easy game checked above has to survive it.
    EXPECT_LT(onDisk(), before);
}

TEST_F(SqliteStatisticsManagerTest, AFailedCompactionIsLoggedAndTheDeletionStands) {
    Won(GameDifficulty::Easy, 9.0f, 4);
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
    const auto sink = Engine::Log::AddSink(
        [&](Engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    // Set after the game is stored and reset before the statistics are read, so only Clear meets
    // the failure.
    provider.failPlainOperations = true;
    EXPECT_NO_THROW(stats.Clear(GameDifficulty::Easy));
    provider.failPlainOperations = false;
    // The sink writes into a local list by reference and has to go before that list does.
    Engine::Log::RemoveSink(sink);

    // The rows are gone although plain operations were failing, so the deletion does not depend on
    // the compaction that follows it.
    EXPECT_TRUE(stats.GetStatistics(GameDifficulty::Easy).IsEmpty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, Engine::LogLevel::Warning);
    EXPECT_NE(lines[0].second.find("Cannot vacuum. Exception: database is locked"), std::string::npos) << lines[0].second;
}
