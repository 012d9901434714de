// Costs of the user database operations that run during play and on the menus: a save
// in each mode (about once a second while a game runs), loading the saved game, and the
// statistics query over a long record. Every operation opens and closes the file and
// commits a transaction, so the figures include SQLite's syncs to disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string>

#include "engine/resources/EmbeddedResource.h"
#include "levels/db/LevelsDbProvider.h"
#include "levels/db/UserDbProvider.h"
#include "levels/save/SqliteSaveManager.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "statistics/SqliteStatisticsManager.h"
#include "support/TempFolder.h"

namespace {

using Game::CellState;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;
using Game::Levels::LevelData;
using Game::Levels::SaveMode;

std::string InitScript() {
    for (const auto& resource : Engine::EmbeddedResources())
        if (std::string(resource.path) == "sql/user_data_init.sql")
            return std::string(reinterpret_cast<const char*>(resource.begin), reinterpret_cast<const char*>(resource.end));
    return {};
}

// A user database in a fresh folder of its own, removed afterwards.
class Bench {
public:
    Bench() : provider(_folder / "user_data.sqlite3", InitScript()) {}

private:
    ::Bench::TempFolder _folder;

public:
    Data::DbProviders::UserDbProvider provider;
};

// A game well under way: a full history and cells in every state.
std::pair<LevelConfig, LevelData> Game(int side) {
    const int n = side * side;
    LevelConfig config(1, GameDifficulty::Hard, side, side, std::vector<int>(static_cast<std::size_t>(n), 3));
    LevelData data(config, 15.0f, 3);
    for (int move = 0; move < 60; ++move) {
        data.TakeHistorySnapshot();
        data.cellsColors[static_cast<std::size_t>(move * 7 % n)] = static_cast<CellState>(1 + move % 2);
    }
    for (int i = 0; i < n; i += 5) data.hintsMap[static_cast<std::size_t>(i)] = true;
    data.clickCount = 80;
    return {std::move(config), std::move(data)};
}

void BM_Save(benchmark::State& state) {
    const auto mode = static_cast<SaveMode>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    Bench bench;
    Game::Levels::SqliteSaveManager saves(bench.provider);
    auto [config, data] = Game(side);
    saves.Save(config, data, SaveMode::All);
    for (auto _ : state) {
        data.timePlayed += 1.0f;
        saves.Save(config, data, mode);
    }
    state.SetLabel(std::string(mode == SaveMode::All               ? "All"
                               : mode == SaveMode::ProgressAndTime ? "ProgressAndTime"
                                                                   : "TimeOnly") +
                   " " + std::to_string(side) + "x" + std::to_string(side));
}
BENCHMARK(BM_Save)->ArgsProduct({{0, 1, 2}, {9, 15}})->Unit(benchmark::kMicrosecond);

void BM_TryLoad(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Bench bench;
    Game::Levels::SqliteSaveManager saves(bench.provider);
    const auto [config, data] = Game(side);
    saves.Save(config, data, SaveMode::All);
    for (auto _ : state) {
        LevelConfig loadedConfig;
        LevelData loadedData;
        benchmark::DoNotOptimize(saves.TryLoad(loadedConfig, loadedData));
    }
}
BENCHMARK(BM_TryLoad)->Arg(9)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_GetStatistics(benchmark::State& state) {
    Bench bench;
    bench.provider.DoTransaction([&](Data::Sqlite::SqliteCommand& command) {
        command.SetCommandText(
            "INSERT INTO games_started (level_id, difficulty, timestamp_completed, time, clicks) "
            "VALUES (@id, @difficulty, @stamp, @time, @clicks)");
        for (int i = 0; i < state.range(0); ++i) {
            const bool abandoned = i % 9 == 0;
            command.AddParameter("@id", i % 1000);
            command.AddParameter("@difficulty", 1 + i % 4);
            command.AddParameter("@stamp", abandoned ? Data::Sqlite::SqliteValue() : Data::Sqlite::SqliteValue(1798000000 + i));
            command.AddParameter("@time", abandoned ? Data::Sqlite::SqliteValue() : Data::Sqlite::SqliteValue(60.0 + i % 300));
            command.AddParameter("@clicks", abandoned ? Data::Sqlite::SqliteValue() : Data::Sqlite::SqliteValue(20 + i % 90));
            command.ExecuteNonQuery();
        }
    });
    Statistics::SqliteStatisticsManager stats(bench.provider);
    for (auto _ : state) benchmark::DoNotOptimize(stats.GetStatistics(GameDifficulty::Medium));
}
BENCHMARK(BM_GetStatistics)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::span<const std::uint8_t> PackagedLevels() {
    for (const auto& resource : Engine::EmbeddedResources())
        if (std::string(resource.path) == "levels.gz")
            return {reinterpret_cast<const std::uint8_t*>(resource.begin), reinterpret_cast<const std::uint8_t*>(resource.end)};
    return {};
}

// What every start pays for the levels file already in place: the quick integrity check
// of all its pages, the count of each table and the reading of every row as a level.
void BM_OpenUnpackedLevels(benchmark::State& state) {
    ::Bench::TempFolder folder;
    Data::DbProviders::LevelsDbProvider first(folder.Path(), PackagedLevels);
    for (auto _ : state) {
        Data::DbProviders::LevelsDbProvider again(folder.Path(), PackagedLevels);
        benchmark::DoNotOptimize(again.Unpacked());
    }
    state.SetLabel(std::to_string(std::filesystem::file_size(folder.Path() / "levels.sqlite3") / 1024) + " KiB");
}
BENCHMARK(BM_OpenUnpackedLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
