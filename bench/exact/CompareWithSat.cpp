// The exact solver set against the SAT reference (SatReference.h) puzzle by puzzle, on the
// large puzzles of LargePuzzles.h and, given files (quenda-solve's text form), on those too.
// Both count up to two solutions under the same rules; their counts, and a unique
// solution, must agree. Each time is the best of a few runs. Prints one line per puzzle
// and counting, then per counting the worst ratio (ours / SAT) and both sides' slowest.
//
//     exact_vs_sat [--quiet] [puzzles.txt ...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "exact/LargePuzzles.h"
#include "exact/SatReference.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/records/PuzzleTextReader.h"

namespace {

using Counting = Game::Exact::ExactSolver::Counting;

struct Side {
    double us = 0;
    int count = 0;
    std::vector<std::uint8_t> first;
};

template <typename F>
double BestOf(int runs, F&& f) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    bool quiet = false;
    std::vector<Bench::LargePuzzle> puzzles = Bench::MakeLargePuzzles();
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--quiet") {
            quiet = true;
            continue;
        }
        std::ifstream file(arg);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", arg.c_str());
            return 1;
        }
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        int k = 0;
        for (const auto& item : Game::Levels::PuzzleTextReader::Read(text, false)) {
            ++k;
            if (!item.Ok() || item.level.width != item.level.height) continue;
            puzzles.push_back({arg + " #" + std::to_string(k), item.level.width, item.level.fieldData});
        }
    }

    int disagreements = 0;
    for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
        const char* mode = counting == Counting::NeededShading ? "needed shading" : "any shading";
        double worstRatio = 0, worstOurs = 0, worstSat = 0, totalOurs = 0, totalSat = 0;
        std::string worstName;
        for (const auto& p : puzzles) {
            Side ours, sat;
            ours.us = BestOf(3, [&] {
                Game::Exact::ExactSolver solver(p.size, p.size, p.numbers, counting);
                auto r = solver.Solve(2);
                ours.count = r.solutionCount;
                if (!r.solutions.empty()) ours.first = r.solutions.front();
            });
            sat.us = BestOf(3, [&] {
                Bench::SatReference reference(p.size, p.size, p.numbers, counting == Counting::NeededShading);
                auto r = reference.Solve(2);
                sat.count = r.solutionCount;
                if (!r.solutions.empty()) sat.first = r.solutions.front();
            });
            if (ours.count != sat.count || (ours.count == 1 && ours.first != sat.first)) {
                ++disagreements;
                std::printf("DISAGREE %s (%s): exact %d, SAT %d\n", p.name.c_str(), mode, ours.count, sat.count);
            }
            const double ratio = ours.us / sat.us;
            totalOurs += ours.us;
            totalSat += sat.us;
            worstOurs = std::max(worstOurs, ours.us);
            worstSat = std::max(worstSat, sat.us);
            if (ratio > worstRatio) {
                worstRatio = ratio;
                worstName = p.name;
            }
            if (!quiet)
                std::printf("%-32s %-14s solutions %d  exact %9.1f us  SAT %9.1f us  ratio %.3f\n", p.name.c_str(), mode,
                            ours.count, ours.us, sat.us, ratio);
        }
        std::printf(
            "%s over %zu puzzles: worst ratio %.3f (%s); slowest exact %.1f us, slowest SAT %.1f us; in all exact %.1f ms, "
            "SAT %.1f ms\n",
            mode, puzzles.size(), worstRatio, worstName.c_str(), worstOurs, worstSat, totalOurs / 1000, totalSat / 1000);
    }
    if (disagreements > 0) std::printf("%d disagreements\n", disagreements);
    return disagreements > 0 ? 1 : 0;
}
