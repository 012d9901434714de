// The hint solver's whole run from an empty field (rules, then search) on the shipped
// expert puzzle whose pair search needs the most work: the longest a player's hint takes.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/EmbeddedResource.h"
#include "levels/db/Gzip.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace {

using Game::CellState;
using Game::Hints::LevelBooster;

std::vector<Game::Levels::LevelConfig> ShippedExperts() {
    std::vector<Game::Levels::LevelConfig> levels;
    for (const auto& r : Engine::EmbeddedResources()) {
        if (std::string_view(r.path) != "levels.gz") continue;
        const auto bytes = Data::DbProviders::Gzip::Decompress({r.begin, r.end});
        const auto file = std::filesystem::temp_directory_path() / ("quenda-bench-levels-" + std::to_string(getpid()));
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT id, width, height, field_data FROM expert", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<int> numbers;
            std::string text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
            for (size_t start = 0; start < text.size();) {
                size_t comma = text.find(',', start);
                if (comma == std::string::npos) comma = text.size();
                numbers.push_back(std::stoi(text.substr(start, comma - start)));
                start = comma + 1;
            }
            levels.emplace_back(sqlite3_column_int(stmt, 0), Game::Levels::GameDifficulty::Expert, sqlite3_column_int(stmt, 1),
                                sqlite3_column_int(stmt, 2), numbers);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        std::filesystem::remove(file);
    }
    return levels;
}

// Solves one level from an all-white field and returns the work the solver reports, not a time.
std::int64_t SearchWork(const Game::Levels::LevelConfig& level) {
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    std::vector<CellState> colors(level.CellCount(), CellState::White);
    LevelBooster::BoostReport report;
    LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, colors, checker, true, nullptr, &report);
    return report.searchWork;
}

void BM_HintSolverSlowestShippedExpert(benchmark::State& state) {
    static const auto levels = ShippedExperts();
    if (levels.empty()) {
        state.SkipWithError("no expert levels embedded");
        return;
    }
    // The search's work is a count, so the hardest puzzle is the same on every run.
    static const size_t slowest = [] {
        size_t index = 0;
        std::int64_t most = -1;
        for (size_t i = 0; i < levels.size(); ++i) {
            const std::int64_t work = SearchWork(levels[i]);
            if (work > most) {
                most = work;
                index = i;
            }
        }
        return index;
    }();
    const auto& level = levels[slowest];
    state.SetLabel("expert id " + std::to_string(level.id) + ", " + std::to_string(level.width) + "x" +
                   std::to_string(level.height) + ", search work " + std::to_string(SearchWork(level)));
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    std::vector<CellState> colors(level.CellCount());
    for (auto _ : state) {
        std::fill(colors.begin(), colors.end(), CellState::White);
        benchmark::DoNotOptimize(LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, colors, checker, true, nullptr));
    }
}
BENCHMARK(BM_HintSolverSlowestShippedExpert)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
