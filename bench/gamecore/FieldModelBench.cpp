// One tap on a 15 x 15 field as the field controller makes it: a history snapshot, the
// toggle, a click, the win check (collecting mistakes, as with highlighting on, or
// stopping at the first one) and the events to listening views. Allocations are counted
// by the replaced operator new (see puzzle/AllocationCount.h) and reported per tap as
// the "allocs" counter; the steady state should make none.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/field/FieldModel.h"
#include "game/hints/HintConfig.h"
#include "levels/records/LevelConfig.h"
#include "puzzle/AllocationCount.h"

namespace {

using Game::CellState;
using Game::Field::FieldModel;

Game::Levels::LevelConfig Level15() {
    std::vector<int> numbers(225);
    // A fixed pattern with repeats in every line, so the checker has work to do.
    for (int i = 0; i < 225; ++i) numbers[i] = (i / 15 * 7 + i % 15 * 4 + (i * i) % 5) % 15 + 1;
    return Game::Levels::LevelConfig(1, Game::Levels::GameDifficulty::Hard, 15, 15, std::move(numbers));
}

void Tap(FieldModel& model, int cell, bool collectMistakes) {
    model.TakeHistorySnapshot();
    const CellState before = model.GetCell(cell);
    model.ToggleCell(cell);
    if (!(before == CellState::Black && model.GetCell(cell) == CellState::Gray)) model.AddClicks(1);
    model.CheckWin(collectMistakes);
}

void OneTap(benchmark::State& state) {
    const bool collect = state.range(0) != 0;
    FieldModel model(Game::Hints::HintConfig{}, Level15(), 2);
    long long heard = 0;
    model.onCellChanged.Add([&heard](int cell) { heard += cell; });
    model.clicksCountChanged.Add([&heard](int clicks) { heard += clicks; });
    model.mistakesChanged.Add([&heard] { ++heard; });
    model.win.Add([&heard] { heard += 1000; });

    // Warm up: fill the history past its 50 snapshots and let every buffer reach its size.
    int cell = 0;
    for (int i = 0; i < 500; ++i, cell = (cell + 37) % 225) Tap(model, cell, collect);

    const long long allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        Tap(model, cell, collect);
        cell = (cell + 37) % 225;
    }
    const long long made = Bench::AllocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(heard);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    state.SetLabel(collect ? "collecting mistakes" : "first mistake");
}

BENCHMARK(OneTap)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
