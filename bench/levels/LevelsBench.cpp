// The exact solver per puzzle by size, the level generator's throughput per difficulty on
// one thread, and the hint solver with its bounded search next to the exact solver on the
// generator's hardest positions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "LevelGenerator.h"
#include "PuzzleGenerator.h"
#include "PuzzleGrader.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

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
        std::vector<int> numbers(static_cast<std::size_t>(size) * size);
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
        LevelGenerator generator(
            seed++, 1, [&](const DifficultyPlan& d, const GeneratedPuzzle& p) { return grader.Evaluate(d, p); }, quiet);
        DifficultyReport report;
        kept += static_cast<std::int64_t>(generator.Run(plan, report).rows.size());
    }
    state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(kept), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeneratorThroughput)->DenseRange(0, 3, 1)->Unit(benchmark::kMillisecond);

// The generator's hardest positions: of 2000 15 x 15 candidates, the four whose pair search
// needs the most work (a hint's worst case on a generated puzzle), and a 10 x 10 puzzle from
// another run of candidates whose search spends the whole budget, so its hint falls back on
// the exact solver's solution. Rank 0 is the hardest.
struct HardPosition {
    int size;
    std::vector<int> numbers;
    std::int64_t work;
};

const std::vector<HardPosition>& HardestPositions() {
    static const std::vector<HardPosition> positions = [] {
        using Game::Hints::LevelBooster;
        auto workOf = [](int size, const std::vector<int>& numbers) {
            const Game::Levels::LevelConfig level(0, Game::Levels::GameDifficulty::None, size, size, numbers);
            std::vector<Game::CellState> field(numbers.size(), Game::CellState::White);
            LevelBooster::BoostReport report;
            LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, Game::SolutionChecker::QuendaSolutionChecker(),
                                   true, nullptr, &report);
            return report.searchWork;
        };
        std::vector<HardPosition> found;
        PuzzleGenerator generator;
        for (std::uint64_t k = 0; k < 2000; ++k) {
            auto p = generator.Generate(15, PuzzleGenerator::DeriveSeed(4242, 15, k));
            if (p) found.push_back({15, p->numbers, workOf(15, p->numbers)});
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.work > b.work; });
        found.resize(std::min<std::size_t>(found.size(), 4));
        const std::vector<int> overBudget{10, 8, 1, 5,  10, 6, 9,  7,  10, 9,  2,  10, 7, 3, 5, 10, 6, 1, 3, 8, 6, 2, 8, 6, 1,
                                          4,  6, 9, 3,  6,  8, 1,  10, 2,  10, 7,  1,  4, 7, 9, 10, 1, 1, 4, 3, 5, 5, 7, 9, 8,
                                          1,  5, 4, 10, 7,  8, 7,  10, 1,  3,  7,  6,  8, 9, 9, 1,  4, 3, 2, 2, 2, 4, 1, 8, 9,
                                          3,  4, 2, 7,  9,  4, 10, 2,  7,  1,  10, 3,  1, 6, 1, 3,  7, 9, 3, 4, 5, 8, 6, 1, 10};
        found.insert(found.begin(), {10, overBudget, workOf(10, overBudget)});
        return found;
    }();
    return positions;
}

std::string Describe(const HardPosition& p) {
    return std::to_string(p.size) + "x" + std::to_string(p.size) + ", search work " + std::to_string(p.work) +
           (p.work >= Game::Hints::LevelBooster::SearchBudget ? " (budget spent)" : "");
}

// The hint solver's whole run from an empty field, as the first hint on a stuck position
// pays it: the rules, the pair search within its budget, and the solution's cell after it.
void BM_BoundedHintHardestPosition(benchmark::State& state) {
    using Game::Hints::LevelBooster;
    const auto& p = HardestPositions().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(Describe(p));
    const Game::Levels::LevelConfig level(0, Game::Levels::GameDifficulty::None, p.size, p.size, p.numbers);
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    std::vector<Game::CellState> field(p.numbers.size());
    for (auto _ : state) {
        std::fill(field.begin(), field.end(), Game::CellState::White);
        benchmark::DoNotOptimize(LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, field, checker, true, nullptr));
    }
}
BENCHMARK(BM_BoundedHintHardestPosition)->DenseRange(0, 4, 1)->Unit(benchmark::kMillisecond);

void BM_ExactSolverHardestPosition(benchmark::State& state) {
    const auto& p = HardestPositions().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(Describe(p));
    for (auto _ : state) {
        Game::Exact::ExactSolver solver(p.size, p.size, p.numbers, Game::Exact::ExactSolver::Counting::AnyShading);
        benchmark::DoNotOptimize(solver.Solve(2).solutionCount);
    }
}
BENCHMARK(BM_ExactSolverHardestPosition)->DenseRange(0, 4, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
