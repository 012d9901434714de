// What one analytics event costs on the desktop: building its parameters, routing, and
// appending its JSON lines (the file is opened and closed per record so a crash loses
// nothing), against the same event with recording switched off (no consent).

#include <benchmark/benchmark.h>

#include <string>

#include "puzzle/records/GameDifficulty.h"
#include "services/analytics/QuendaAnalytics.h"
#include "support/TempFolder.h"

namespace {

using Game::Levels::GameDifficulty;

// "game_start" goes to both SDKs: two lines per event.
void BM_GameStartRecorded(benchmark::State& state) {
    Bench::TempFolder folder;
    auto analytics = Analytics::QuendaAnalytics::CreateDesktop(folder.Path());
    analytics->Initialize();
    for (auto _ : state) analytics->LogGameStart(1234, GameDifficulty::Expert, "menu", false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameStartRecorded);

// "statistics_open" goes to the events SDK only: one line.
void BM_StatisticsOpenRecorded(benchmark::State& state) {
    Bench::TempFolder folder;
    auto analytics = Analytics::QuendaAnalytics::CreateDesktop(folder.Path());
    analytics->Initialize();
    for (auto _ : state) analytics->LogStatisticsOpen();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatisticsOpenRecorded);

void BM_GameStartWithoutConsent(benchmark::State& state) {
    Bench::TempFolder folder;
    auto analytics = Analytics::QuendaAnalytics::CreateDesktop(folder.Path());
    for (auto _ : state) analytics->LogGameStart(1234, GameDifficulty::Expert, "menu", false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameStartWithoutConsent);

}  // namespace

BENCHMARK_MAIN();
