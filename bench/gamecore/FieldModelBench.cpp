// One tap on a 15 x 15 field as the field controller makes it: a history snapshot, the
// toggle, a click, the win check (collecting mistakes, as with highlighting on, or
// stopping at the first one) and the events to listening views. Allocations are counted
// by the replaced operator new (see puzzle/AllocationCount.h) and reported per tap as
// the "allocs" counter; the steady state should make none.
//
// Besides, a whole game played on hints alone, one deduction per hint, on the collection's
// sample puzzles: what the player's hint requests cost over a game, the solver's field
// and step cache included.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/field/FieldModel.h"
#include "puzzle/AllocationCount.h"
#include "puzzle/SamplePuzzles.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/PuzzleTextReader.h"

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

void GameOnHints(benchmark::State& state) {
    const char* texts[] = {Bench::Easy5, Bench::Hard10, Bench::Expert15};
    const auto items = Game::Levels::PuzzleTextReader::Read(texts[state.range(0)], false);
    if (items.empty() || !items[0].Ok()) {
        state.SkipWithError("sample puzzle does not read");
        return;
    }
    const Game::Levels::LevelConfig& level = items[0].level;
    Game::Hints::HintConfig config;
    config.TargetTotalPasses = 1;
    config.BlackCellsClicksPenalty = config.GrayCellsClicksPenalty = 1;

    int hints = 0;
    bool solved = true;
    for (auto _ : state) {
        FieldModel model(config, level, 0);
        hints = 0;
        while (model.HasHint()) {
            model.ApplyHint();
            ++hints;
        }
        solved = solved && model.CheckWin(false);
    }
    if (!solved) state.SkipWithError("hints did not solve the puzzle");
    state.counters["hints"] = hints;
    state.SetLabel(std::to_string(level.width) + " x " + std::to_string(level.height));
}

BENCHMARK(GameOnHints)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
