// Searches for puzzles that are hard for the exact solver and prints them in quenda-solve's
// text form; bench/exact/hard_puzzles.txt was made by it. The generator's puzzles are
// mostly settled by the rules alone, while puzzles people make repeat numbers more and
// need deep search: so each puzzle starts as a generator's puzzle and climbs, one number
// changed at a time with its shading kept a solution, keeping every change after which
// the puzzle still has exactly one shading under the three rules and the solver does at
// least as much work (its nodes and probes, both countings added up). The same arguments
// give the same puzzles on every machine, as long as the solver's search is the same.
//
//     find_hard_puzzles [steps per puzzle (3000)] [puzzles per size (3)] > hard_puzzles.txt

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "PuzzleGenerator.h"
#include "puzzle/exact/ExactSolver.h"

namespace {

using Game::Exact::ExactSolver;
using Counting = ExactSolver::Counting;

// A change whose count takes longer than this is refused, so one step stays short.
constexpr std::int64_t kMaxNodes = 200'000;

// The search's work under both countings (nodes and probes), or -1 when the puzzle has
// not exactly one shading. One shading under the bare rules is also the only needed one.
std::int64_t Score(int size, const std::vector<int>& numbers, ExactSolver::Search search) {
    const auto any = ExactSolver(size, size, numbers, Counting::AnyShading, search).Solve(2, kMaxNodes);
    if (!any.complete || any.solutionCount != 1) return -1;
    const auto needed = ExactSolver(size, size, numbers, Counting::NeededShading, search).Solve(2, kMaxNodes);
    if (!needed.complete || needed.solutionCount != 1) return -1;
    return any.nodes + any.probes + needed.nodes + needed.probes;
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    const bool plain = argc > arg && std::string(argv[arg]) == "--plain";
    if (plain) ++arg;
    const int steps = argc > arg ? std::atoi(argv[arg]) : 0;
    std::vector<int> sizes;
    for (int a = arg + 1; a < argc; ++a) sizes.push_back(std::atoi(argv[a]));
    if (steps < 1 || sizes.empty() || std::any_of(sizes.begin(), sizes.end(), [](int n) { return n < 4 || n > 30; })) {
        std::fprintf(stderr, "usage: find_hard_puzzles [--plain] STEPS SIZE... (sides 4 to 30)\n");
        return 2;
    }
    const auto search = plain ? ExactSolver::Search::MostPartners : ExactSolver::Search::Lookahead;
    Tools::LevelGen::PuzzleGenerator generator;
    for (const int size : sizes) {
        // One stream per size, so that a size gives the same puzzle whatever else is asked.
        std::mt19937 rng(2027 + size);
        for (std::uint64_t k = 0; k < 100; ++k) {
            auto p = generator.Generate(size, Tools::LevelGen::PuzzleGenerator::DeriveSeed(7, size, k));
            if (!p) continue;
            std::vector<int> numbers = std::move(p->numbers);
            const std::vector<std::uint8_t> shaded = p->solution;
            std::int64_t score = Score(size, numbers, search);
            const std::int64_t start = score;
            std::uniform_int_distribution<int> cell(0, size * size - 1), value(1, size);
            std::vector<int> choices;
            for (int s = 0; s < steps; ++s) {
                // Every change keeps the shading a solution, so only its uniqueness is at
                // stake: a shaded cell takes the number of a kept cell of its lines, a kept
                // cell a number no other kept cell of its lines has.
                const int i = cell(rng);
                const int x = i % size, y = i / size;
                choices.clear();
                for (int j = 0; j < size; ++j) {
                    for (const int other : {y * size + j, j * size + x}) {
                        if (other == i || shaded[other]) continue;
                        if (shaded[i]) choices.push_back(numbers[other]);
                    }
                }
                if (!shaded[i]) {
                    for (int v = 1; v <= size; ++v) {
                        bool repeats = false;
                        for (int j = 0; j < size && !repeats; ++j)
                            for (const int other : {y * size + j, j * size + x})
                                if (other != i && !shaded[other] && numbers[other] == v) repeats = true;
                        if (!repeats) choices.push_back(v);
                    }
                }
                if (choices.empty()) continue;
                const int old = numbers[i];
                numbers[i] = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(rng)];
                if (numbers[i] == old) continue;
                const std::int64_t next = Score(size, numbers, search);
                if (next >= score) {
                    score = next;
                } else {
                    numbers[i] = old;
                }
            }
            std::fprintf(stderr, "%dx%d #%llu: work %lld -> %lld\n", size, size, static_cast<unsigned long long>(k),
                         static_cast<long long>(start), static_cast<long long>(score));
            std::printf("%d %d\n", size, size);
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c) std::printf("%d%c", numbers[r * size + c], c + 1 < size ? ' ' : '\n');
            std::printf("\n");
            std::fflush(stdout);
            break;
        }
    }
    return 0;
}
