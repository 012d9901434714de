#pragma once

// IStatisticsManager over the user database: one row of games_started per game that
// ended (in rowid order), completed games through games_completed_view. Every operation
// is one transaction; Clear compacts the file afterwards with VACUUM, and a compaction
// that fails is only logged, since the deletion has already been committed.

#include <chrono>
#include <functional>

#include "statistics/IStatisticsManager.h"

namespace Data::DbProviders {
class UserDbProvider;
}

namespace Statistics {

class SqliteStatisticsManager final : public IStatisticsManager {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The provider is kept by reference and must outlive the store; now stamps completed
    // games (the system clock when not given).
    explicit SqliteStatisticsManager(Data::DbProviders::UserDbProvider& provider, Clock now = {});

    StatisticsData GetStatistics(Game::Levels::GameDifficulty difficulty) override;
    int GetWinStreak() override;
    int GetWinsTotal() override;
    void AddCompletedLevel(const Game::Levels::LevelConfig& levelConfig, const Game::Levels::LevelData& levelData) override;
    void AddStartedLevel(int levelId, Game::Levels::GameDifficulty difficulty) override;
    void Clear(Game::Levels::GameDifficulty difficulty) override;

private:
    int CountScalar(const char* sql);

    Data::DbProviders::UserDbProvider& _provider;
    Clock _now;
};

}  // namespace Statistics
