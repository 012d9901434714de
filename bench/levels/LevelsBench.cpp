// The exact solver per puzzle by size, and the level generator's throughput per
// difficulty on one thread.

#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "LevelGenerator.h"
#include "PuzzleGenerator.h"
#include "PuzzleGrader.h"
#include "game/exact/ExactSolver.h"

using namespace Tools::LevelGen;

namespace {

std::vector<GeneratedPuzzle> Samples(int size) {
    std::vector<GeneratedPuzzle> out;
    PuzzleGenerator generator;
    for (std::uint64_t k = 0; out.size() < 32; ++k)
        if (auto p = generator.Generate(size, PuzzleGenerator::DeriveSeed(99, size, k))) out.push_back(*p);
    return out;
}

void BM_ExactSolverUniquePuzzle(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto puzzles = Samples(size);
    size_t i = 0;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        const auto& p = puzzles[i++ % puzzles.size()];
        Game::Exact::ExactSolver solver(size, size, p.numbers);
        const auto result = solver.Solve(2);
        nodes += result.nodes;
        benchmark::DoNotOptimize(result.solutionCount);
    }
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExactSolverUniquePuzzle)->DenseRange(5, 15, 1)->Unit(benchmark::kMicrosecond);

// The same puzzles judged under the three rules alone (extra shading of a harmless cell
// counts as another solution): the generator's final proof of strict uniqueness, paid
// once per accepted puzzle. "strictly unique" should stay 1.
void BM_ExactSolverAnyShading(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto puzzles = Samples(size);
    size_t i = 0;
    std::int64_t strict = 0, solved = 0;
    for (auto _ : state) {
        const auto& p = puzzles[i++ % puzzles.size()];
        Game::Exact::ExactSolver solver(size, size, p.numbers, Game::Exact::ExactSolver::Counting::AnyShading);
        const auto result = solver.Solve(2);
        strict += result.solutionCount == 1 ? 1 : 0;
        ++solved;
        benchmark::DoNotOptimize(result.solutionCount);
    }
    state.counters["strictly unique"] = benchmark::Counter(solved ? static_cast<double>(strict) / solved : 0);
}
BENCHMARK(BM_ExactSolverAnyShading)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

// Fields of random numbers: mostly without a solution or with many, the other half of
// the solver's work while a puzzle is being repaired.
void BM_ExactSolverRandomField(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    std::vector<std::vector<int>> fields;
    std::uint64_t x = 12345;
    for (int f = 0; f < 32; ++f) {
        std::vector<int> numbers(size * size);
        for (int& v : numbers) {
            x = x * 6364136223846793005ull + 1442695040888963407ull;
            v = static_cast<int>((x >> 33) % size) + 1;
        }
        fields.push_back(numbers);
    }
    size_t i = 0;
    for (auto _ : state) {
        Game::Exact::ExactSolver solver(size, size, fields[i++ % fields.size()]);
        benchmark::DoNotOptimize(solver.Solve(2).solutionCount);
    }
}
BENCHMARK(BM_ExactSolverRandomField)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_GeneratorThroughput(benchmark::State& state) {
    static const DifficultyPlan plans[] = {
        {"easy", 1, {5, 6}, 20},
        {"medium", 2, {7, 8}, 20},
        {"hard", 3, {9, 10}, 20},
        {"expert", 4, {11, 12, 13, 14, 15}, 20},
    };
    const auto& plan = plans[state.range(0)];
    state.SetLabel(plan.name);
    PuzzleGrader grader;
    std::uint64_t seed = 1;
    std::int64_t kept = 0;
    for (auto _ : state) {
        std::ostringstream quiet;
        LevelGenerator generator(seed++, 1, [&](const DifficultyPlan& d, const GeneratedPuzzle& p) {
            return grader.Evaluate(d, p);
        }, quiet);
        DifficultyReport report;
        kept += static_cast<std::int64_t>(generator.Run(plan, report).rows.size());
    }
    state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(kept), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeneratorThroughput)->DenseRange(0, 3, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
