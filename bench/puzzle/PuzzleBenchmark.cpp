// Speed and allocations of the puzzle library: the checker as it runs after every tap, the
// hint solver from an empty field, and the pair search on positions where the rules are
// stuck. Allocations are counted by replacing the global operator new in this binary and
// reported per iteration as the "allocs" counter (see AllocationCount.h).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "puzzle/AllocationCount.h"
#include "puzzle/SamplePuzzles.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/records/PuzzleTextReader.h"
#include "puzzle/solution/CellIndexSet.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace {

using Game::CellIndexSet;
using Game::CellState;
using Game::Hints::LevelBooster;
using Game::Levels::LevelConfig;
using Game::SolutionChecker::QuendaSolutionChecker;
using Input = Game::SolutionChecker::IQuendaSolutionChecker::Input;

LevelConfig Load(const char* text) {
    auto items = Game::Levels::PuzzleTextReader::Read(text, false);
    if (items.size() != 1 || !items[0].Ok()) throw std::logic_error("bad sample puzzle");
    return items[0].level;
}

const char* BySide(int side) {
    switch (side) {
        case 5:
            return Bench::Easy5;
        case 10:
            return Bench::Hard10;
        default:
            return Bench::Expert15;
    }
}

std::vector<CellState> Solve(const LevelConfig& level, bool search) {
    std::vector<CellState> field(level.CellCount(), CellState::White);
    LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, QuendaSolutionChecker(), search, nullptr);
    return field;
}

// The solved field with one more shaded cell beside a shaded one: a touching pair, which
// in the middle of a field may also cut off a region.
std::vector<CellState> WithMistake(const LevelConfig& level) {
    auto field = Solve(level, true);
    const int w = level.width;
    for (int i = 0; i < level.CellCount(); ++i) {
        if (field[i] == CellState::Black && i % w < w - 1 && i / w > 0) {
            field[i + 1] = CellState::Black;
            break;
        }
    }
    return field;
}

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state), _start(Bench::AllocationCount()) {}
    ~AllocationCounter() {
        const auto made = static_cast<double>(Bench::AllocationCount() - _start);
        _state.counters["allocs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& _state;
    long long _start;
};

void RunCheck(benchmark::State& state, bool collecting, bool mistake) {
    const LevelConfig level = Load(BySide(static_cast<int>(state.range(0))));
    const auto field = mistake ? WithMistake(level) : Solve(level, true);
    const QuendaSolutionChecker checker;
    CellIndexSet mistakes;
    CellIndexSet* out = collecting ? &mistakes : nullptr;
    checker.Check(Input(level, field), out);  // grows the buffers once, as the first tap does
    bool solved = false;
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            solved = checker.Check(Input(level, field), out);
            benchmark::DoNotOptimize(solved);
        }
    }
    state.counters["mistakes"] = static_cast<double>(mistakes.Size());
    state.counters["solved"] = solved ? 1 : 0;
}

void BM_CheckFirstMistake_Solved(benchmark::State& state) { RunCheck(state, false, false); }
void BM_CheckFirstMistake_WithMistake(benchmark::State& state) { RunCheck(state, false, true); }
void BM_CheckCollecting_Solved(benchmark::State& state) { RunCheck(state, true, false); }
void BM_CheckCollecting_WithMistake(benchmark::State& state) { RunCheck(state, true, true); }
BENCHMARK(BM_CheckFirstMistake_Solved)->Arg(5)->Arg(10)->Arg(15);
BENCHMARK(BM_CheckFirstMistake_WithMistake)->Arg(5)->Arg(10)->Arg(15);
BENCHMARK(BM_CheckCollecting_Solved)->Arg(5)->Arg(10)->Arg(15);
BENCHMARK(BM_CheckCollecting_WithMistake)->Arg(5)->Arg(10)->Arg(15);

void BM_TryBoostResolver(benchmark::State& state) {
    const LevelConfig level = Load(BySide(static_cast<int>(state.range(0))));
    const QuendaSolutionChecker checker;
    std::vector<CellState> field(level.CellCount());
    std::vector<Game::Hints::SolverStepData> steps;
    steps.reserve(level.CellCount());
    int made = 0;
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            std::fill(field.begin(), field.end(), CellState::White);
            steps.clear();
            made = LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, &steps);
            benchmark::DoNotOptimize(made);
        }
    }
    state.counters["deductions"] = made;
}
BENCHMARK(BM_TryBoostResolver)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

void RunSearch(benchmark::State& state, const char* text) {
    const LevelConfig level = Load(text);
    const auto stuck = Solve(level, false);
    const QuendaSolutionChecker checker;
    std::size_t shaded = 0;
    for (auto _ : state) {
        const auto found = LevelBooster::BruteForceSolutionSearch(level.fieldData, stuck, level.width, level.height, checker);
        shaded = found ? found->Size() : 0;
        benchmark::DoNotOptimize(shaded);
    }
    std::vector<std::pair<int, int>> pairs;
    LevelBooster::FindAllUnmarkedPairs(level.fieldData, stuck, level.width, level.height, pairs);
    state.counters["pairs"] = static_cast<double>(pairs.size());
    state.counters["shaded"] = static_cast<double>(shaded);
}

// What a hint pays on the same positions since the search has a budget: the rules, the
// search until it finds the shading or spends the budget, then (these puzzles have two
// solutions) nothing from the solution.
void RunBoundedHint(benchmark::State& state, const char* text) {
    const LevelConfig level = Load(text);
    const auto stuck = Solve(level, false);
    const QuendaSolutionChecker checker;
    std::vector<CellState> field(stuck.size());
    LevelBooster::BoostReport report;
    for (auto _ : state) {
        std::copy(stuck.begin(), stuck.end(), field.begin());
        benchmark::DoNotOptimize(
            LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, nullptr, &report));
    }
    state.counters["work"] = static_cast<double>(report.searchWork);
    state.counters["budget spent"] = report.budgetSpent ? 1 : 0;
}

void BM_SearchStuck15_Typical(benchmark::State& state) { RunSearch(state, Bench::Stuck15); }
void BM_SearchStuck15_Harder(benchmark::State& state) { RunSearch(state, Bench::Harder15); }
void BM_SearchStuck15_Hard(benchmark::State& state) { RunSearch(state, Bench::Hard15); }
void BM_SearchStuck15_Hardest(benchmark::State& state) { RunSearch(state, Bench::Hardest15); }
BENCHMARK(BM_SearchStuck15_Typical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchStuck15_Harder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchStuck15_Hard)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_BoundedHintStuck15_Typical(benchmark::State& state) { RunBoundedHint(state, Bench::Stuck15); }
void BM_BoundedHintStuck15_Harder(benchmark::State& state) { RunBoundedHint(state, Bench::Harder15); }
void BM_BoundedHintStuck15_Hard(benchmark::State& state) { RunBoundedHint(state, Bench::Hard15); }
void BM_BoundedHintStuck15_Hardest(benchmark::State& state) { RunBoundedHint(state, Bench::Hardest15); }
BENCHMARK(BM_BoundedHintStuck15_Typical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundedHintStuck15_Harder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundedHintStuck15_Hard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundedHintStuck15_Hardest)->Unit(benchmark::kMillisecond);
// The unbounded search: about two minutes per run; filter it out for quick measurements.
BENCHMARK(BM_SearchStuck15_Hardest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
