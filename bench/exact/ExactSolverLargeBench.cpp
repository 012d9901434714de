// The exact solver on large puzzles (16 x 16 to 30 x 30, see LargePuzzles.h), counting up to
// two solutions as the generator and the puzzle import do, and on the puzzles made to need
// deep search (hard_puzzles.txt). Each run goes once over the whole set; "worst_us" is
// the slowest single puzzle (each puzzle's best time over the runs, so that a busy
// machine's pauses do not count) and "worst_work" its search work (nodes and probes), so
// a fault that makes one puzzle slow shows even when the mean hides it.
// bench/exact/compare_with_sat.sh sets the same puzzles against a SAT solver. The last
// benchmark is a hint's worst case on them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exact/LargePuzzles.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/records/PuzzleTextReader.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace {

using Counting = Game::Exact::ExactSolver::Counting;

const std::vector<Bench::LargePuzzle>& Puzzles() {
    static const auto puzzles = Bench::MakeLargePuzzles();
    return puzzles;
}

// bench/exact/hard_puzzles.txt: puzzles made to need deep search.
const std::vector<Bench::LargePuzzle>& DeepSearchPuzzles() {
    static const auto puzzles = [] {
        std::vector<Bench::LargePuzzle> out;
        std::ifstream file(std::filesystem::path(QUENDA_SOURCE_DIR) / "bench/exact/hard_puzzles.txt");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const auto& item : Game::Levels::PuzzleTextReader::Read(text, false))
            if (item.Ok() && item.level.width == item.level.height)
                out.push_back({"deep #" + std::to_string(item.number), item.level.width, item.level.fieldData});
        return out;
    }();
    return puzzles;
}

// One pass over the puzzles of `all` whose name starts with `prefix`, per iteration.
void Run(benchmark::State& state, const std::vector<Bench::LargePuzzle>& all, Counting counting, const std::string& prefix) {
    if (all.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    std::vector<double> best(all.size(), 1e300);
    std::vector<std::int64_t> workOf(all.size(), 0);
    std::int64_t work = 0, puzzles = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < all.size(); ++k) {
            const auto& p = all[k];
            if (p.name.rfind(prefix, 0) != 0) continue;
            const auto start = std::chrono::steady_clock::now();
            Game::Exact::ExactSolver solver(p.size, p.size, p.numbers, counting);
            const auto result = solver.Solve(2);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(result.solutionCount);
            work += result.nodes + result.probes;
            ++puzzles;
            best[k] = std::min(best[k], us);
            workOf[k] = result.nodes + result.probes;
        }
    }
    double worst = 0;
    std::int64_t worstWork = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (workOf[k] > 0 && best[k] > worst) {
            worst = best[k];
            worstWork = workOf[k];
        }
    }
    state.counters["puzzles/run"] = benchmark::Counter(static_cast<double>(puzzles), benchmark::Counter::kAvgIterations);
    state.counters["work/puzzle"] = static_cast<double>(work) / static_cast<double>(std::max<std::int64_t>(puzzles, 1));
    state.counters["worst_us"] = worst;
    state.counters["worst_work"] = static_cast<double>(worstWork);
}

void BM_ExactGeneratedNeeded(benchmark::State& state) { Run(state, Puzzles(), Counting::NeededShading, "generated"); }
void BM_ExactGeneratedAny(benchmark::State& state) { Run(state, Puzzles(), Counting::AnyShading, "generated"); }
void BM_ExactNearNeeded(benchmark::State& state) { Run(state, Puzzles(), Counting::NeededShading, "near"); }
void BM_ExactNearAny(benchmark::State& state) { Run(state, Puzzles(), Counting::AnyShading, "near"); }
void BM_ExactDeepSearchNeeded(benchmark::State& state) { Run(state, DeepSearchPuzzles(), Counting::NeededShading, ""); }
void BM_ExactDeepSearchAny(benchmark::State& state) { Run(state, DeepSearchPuzzles(), Counting::AnyShading, ""); }

// A hint's worst case on the same puzzles: the hint solver's whole run from an empty field
// (the rules, the pair search within its budget, then a cell of the exact solution when the
// budget is spent). "worst_us" is the slowest puzzle (its best time over the runs) and
// "worst_work" that puzzle's search work; "spent" counts the puzzles whose search ran out.
void BM_HintLarge(benchmark::State& state) {
    using Game::Hints::LevelBooster;
    const auto& all = Puzzles();
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    std::vector<double> best(all.size(), 1e300);
    std::vector<std::int64_t> work(all.size(), 0);
    std::int64_t spent = 0;
    for (auto _ : state) {
        spent = 0;
        for (std::size_t k = 0; k < all.size(); ++k) {
            const auto& p = all[k];
            const Game::Levels::LevelConfig level(0, Game::Levels::GameDifficulty::None, p.size, p.size, p.numbers);
            std::vector<Game::CellState> field(p.numbers.size(), Game::CellState::White);
            LevelBooster::BoostReport report;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(
                LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, nullptr, &report));
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            best[k] = std::min(best[k], us);
            work[k] = report.searchWork;
            if (report.budgetSpent) ++spent;
        }
    }
    const auto worst = std::max_element(best.begin(), best.end()) - best.begin();
    state.counters["worst_us"] = best[static_cast<std::size_t>(worst)];
    state.counters["worst_work"] = static_cast<double>(work[static_cast<std::size_t>(worst)]);
    state.counters["max_work"] = static_cast<double>(*std::max_element(work.begin(), work.end()));
    state.counters["spent"] = static_cast<double>(spent);
}

BENCHMARK(BM_ExactGeneratedNeeded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactGeneratedAny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactNearNeeded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactNearAny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactDeepSearchNeeded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactDeepSearchAny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintLarge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
