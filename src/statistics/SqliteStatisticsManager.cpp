#include "statistics/SqliteStatisticsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "levels/db/UserDbProvider.h"

namespace Statistics {

using Data::Sqlite::SqliteCommand;
using Game::Levels::GameDifficulty;

SqliteStatisticsManager::SqliteStatisticsManager(Data::DbProviders::UserDbProvider& provider, Clock now)
    : _provider(provider), _now(std::move(now)) {}

StatisticsData SqliteStatisticsManager::GetStatistics(GameDifficulty difficulty) {
    return _provider.DoTransaction<StatisticsData>([&](SqliteCommand& command) {
        StatisticsData data;
        command.SetCommandText(
            "SELECT COUNT(*), AVG(time), AVG(clicks), MIN(time), MIN(clicks) FROM games_completed_view "
            "WHERE difficulty=@difficulty");
        command.AddParameter("@difficulty", static_cast<std::int32_t>(difficulty));
        {
            auto reader = command.ExecuteReader();
            if (reader.Read()) {
                data.GamesWon = reader.GetInt32(0);
                if (data.GamesWon > 0) {
                    data.AvgTime = StatisticsData::Seconds(reader.GetDouble(1));
                    data.AvgClicks = StatisticsData::RoundHalfToEven(reader.GetFloat(2));
                    data.BestTime = StatisticsData::Seconds(reader.GetDouble(3));
                    data.MinClicks = reader.GetInt32(4);
                }
            }
        }
        command.SetCommandText("SELECT COUNT(*) FROM games_started WHERE difficulty=@difficulty");
        data.GamesStarted = static_cast<int>(command.ExecuteScalar().AsInt64());
        if (data.GamesStarted > 0) data.WinRate = static_cast<float>(static_cast<double>(data.GamesWon) / data.GamesStarted);
        return data;
    });
}

// For queries that return one number and need no parameters, since none are bound. COUNT(*) gives
// a row even on an empty table, so the result is then 0.
int SqliteStatisticsManager::CountScalar(const char* sql) {
    return _provider.DoTransaction<int>([&](SqliteCommand& command) {
        command.SetCommandText(sql);
        return static_cast<int>(command.ExecuteScalar().AsInt64());
    });
}

// Counts the rows after the latest abandoned one. With rows 1 won, 2 abandoned, 3 won, 4 won, the
// inner MAX is 2 and the streak is 2; if the newest row is abandoned, it is 0. With no abandoned
// row MAX is NULL, and ifnull turns it into -1 so that the comparison still holds for the rows.
int SqliteStatisticsManager::GetWinStreak() {
    return CountScalar(
        "SELECT COUNT(*) FROM games_started WHERE rowid > ifnull((SELECT MAX(rowid) FROM games_started WHERE "
        "timestamp_completed IS NULL), -1)");
}

int SqliteStatisticsManager::GetWinsTotal() {
    return CountScalar("SELECT COUNT(*) FROM games_started WHERE timestamp_completed NOT NULL");
}

// Inserts a complete row rather than updating an earlier one, so a game must be recorded either
// here or by AddStartedLevel; calling both would count it twice.
void SqliteStatisticsManager::AddCompletedLevel(const Game::Levels::LevelConfig& levelConfig,
                                                const Game::Levels::LevelData& levelData) {
    const auto now = _now ? _now() : std::chrono::system_clock::now();
    // Whole seconds since 1970, kept 64 bits wide so the stamp does not wrap in 2038.
    const std::int64_t timestamp = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    _provider.DoTransaction([&](SqliteCommand& command) {
        command.SetCommandText(
            "INSERT INTO games_started (level_id, difficulty, timestamp_completed, time, clicks) VALUES (@level_id, "
            "@difficulty, @timestamp_completed, @time, @clicks)");
        command.AddParameter("@level_id", levelConfig.id);
        command.AddParameter("@difficulty", static_cast<std::int32_t>(levelConfig.difficulty));
        command.AddParameter("@timestamp_completed", timestamp);
        command.AddParameter("@time", levelData.timePlayed);
        command.AddParameter("@clicks", levelData.clickCount);
        command.ExecuteNonQuery();
    });
}

// Leaves timestamp_completed out of the insert; the streak query relies on it being null to
// recognise an abandoned game.
void SqliteStatisticsManager::AddStartedLevel(int levelId, GameDifficulty difficulty) {
    _provider.DoTransaction([&](SqliteCommand& command) {
        command.SetCommandText("INSERT INTO games_started (level_id, difficulty) VALUES (@level_id, @difficulty)");
        command.AddParameter("@level_id", levelId);
        command.AddParameter("@difficulty", static_cast<std::int32_t>(difficulty));
        command.ExecuteNonQuery();
    });
}

void SqliteStatisticsManager::Clear(GameDifficulty difficulty) {
    _provider.DoTransaction([&](SqliteCommand& command) {
        command.SetCommandText("DELETE FROM games_started WHERE difficulty=@difficulty");
        command.AddParameter("@difficulty", static_cast<std::int32_t>(difficulty));
        command.ExecuteNonQuery();
    });
    // Compaction runs through Do, apart from the deletion, because SQLite refuses VACUUM inside a
    // transaction. A failed deletion lies outside this try and still reaches the caller.
    try {
        _provider.Do([](SqliteCommand& command) {
            // In WAL mode the compacted pages wait in the log: the checkpoint puts them in
            // the file and empties the log, so the forgotten games leave the disk.
            command.SetCommandText("VACUUM; PRAGMA wal_checkpoint(TRUNCATE);");
            command.ExecuteNonQuery();
        });
    } catch (const std::exception& e) {
        Engine::Log::Warning("Cannot vacuum. Exception: {0}", e.what());
    }
}

}  // namespace Statistics
