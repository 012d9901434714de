// The exact solver set against the SAT reference (SatReference.h) puzzle by puzzle, on the
// large puzzles of LargePuzzles.h, on puzzle files given (quenda-solve's text form) and,
// with --shipped, on the shipped collection. Both count up to two solutions under the same
// rules; their counts, and a unique solution, must agree. Each time is the best of a few
// runs. Prints one line per puzzle and counting (with the exact solver's work, nodes and
// probes), then per set and counting the worst ratio (ours / SAT) and both sides'
// slowest, and last the worst ratio over everything. --plain measures the search without
// lookahead, which the level generator uses.
//
//     exact_vs_sat [--quiet] [--plain] [--shipped] [puzzles.txt ...]

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/EmbeddedResource.h"
#include "exact/LargePuzzles.h"
#include "exact/SatReference.h"
#include "levels/db/Gzip.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/records/PuzzleTextReader.h"

namespace {

using Counting = Game::Exact::ExactSolver::Counting;

struct Side {
    double us = 0;
    int count = 0;
    std::int64_t work = 0;  // the exact solver's nodes and probes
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

// The shipped collection's square puzzles, every table, as the game unpacks them.
std::vector<Bench::LargePuzzle> ShippedPuzzles() {
    std::vector<Bench::LargePuzzle> out;
    for (const auto& r : Engine::EmbeddedResources()) {
        if (std::string_view(r.path) != "levels.gz") continue;
        const auto bytes = Data::DbProviders::Gzip::Decompress({r.begin, r.end});
        const auto file = std::filesystem::temp_directory_path() / ("quenda-exact-vs-sat-" + std::to_string(getpid()));
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            for (const char* table : {"easy", "medium", "hard", "expert"}) {
                sqlite3_stmt* stmt = nullptr;
                const std::string sql = std::string("SELECT id, width, height, field_data FROM ") + table;
                if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) continue;
                while (sqlite3_step(stmt) == SQLITE_ROW) {
                    const int width = sqlite3_column_int(stmt, 1), height = sqlite3_column_int(stmt, 2);
                    if (width != height) continue;
                    std::vector<int> numbers;
                    std::stringstream text(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
                    for (std::string number; std::getline(text, number, ',');) numbers.push_back(std::stoi(number));
                    out.push_back(
                        {std::string(table) + " #" + std::to_string(sqlite3_column_int(stmt, 0)), width, std::move(numbers)});
                }
                sqlite3_finalize(stmt);
            }
        }
        sqlite3_close(db);
        std::filesystem::remove(file);
    }
    return out;
}

struct Worst {
    double ratio = 0;
    std::string name;
};

}  // namespace

int main(int argc, char** argv) {
    bool quiet = false;
    auto search = Game::Exact::ExactSolver::Search::Lookahead;
    std::vector<std::pair<std::string, std::vector<Bench::LargePuzzle>>> sets;
    sets.emplace_back("large generated", Bench::MakeLargePuzzles());
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--quiet") {
            quiet = true;
            continue;
        }
        if (arg == "--plain") {
            search = Game::Exact::ExactSolver::Search::MostPartners;
            continue;
        }
        if (arg == "--shipped") {
            sets.emplace_back("shipped", ShippedPuzzles());
            if (sets.back().second.empty()) {
                std::fprintf(stderr, "no shipped levels embedded\n");
                return 1;
            }
            continue;
        }
        std::ifstream file(arg);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", arg.c_str());
            return 1;
        }
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::string name = std::filesystem::path(arg).filename().string();
        std::vector<Bench::LargePuzzle> puzzles;
        int k = 0;
        for (const auto& item : Game::Levels::PuzzleTextReader::Read(text, false)) {
            ++k;
            if (!item.Ok() || item.level.width != item.level.height) continue;
            puzzles.push_back({name + " #" + std::to_string(k), item.level.width, item.level.fieldData});
        }
        sets.emplace_back(name, std::move(puzzles));
    }

    int disagreements = 0;
    Worst overall;
    for (const auto& [setName, puzzles] : sets) {
        for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
            const char* mode = counting == Counting::NeededShading ? "needed shading" : "any shading";
            double worstOurs = 0, worstSat = 0, totalOurs = 0, totalSat = 0;
            std::int64_t worstWork = 0;
            Worst worst;
            for (const auto& p : puzzles) {
                Side ours, sat;
                ours.us = BestOf(3, [&] {
                    Game::Exact::ExactSolver solver(p.size, p.size, p.numbers, counting, search);
                    auto r = solver.Solve(2);
                    ours.count = r.solutionCount;
                    ours.work = r.nodes + r.probes;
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
                worstSat = std::max(worstSat, sat.us);
                if (ours.us > worstOurs) {
                    worstOurs = ours.us;
                    worstWork = ours.work;
                }
                if (ratio > worst.ratio) worst = {ratio, p.name};
                if (ratio > overall.ratio) overall = {ratio, p.name + " (" + mode + ")"};
                if (!quiet)
                    std::printf("%-32s %-14s solutions %d  exact %9.1f us (work %6lld)  SAT %9.1f us  ratio %.3f\n",
                                p.name.c_str(), mode, ours.count, ours.us, static_cast<long long>(ours.work), sat.us, ratio);
            }
            std::printf(
                "%s, %s, over %zu puzzles: worst ratio %.3f (%s); slowest exact %.1f us (work %lld), slowest SAT %.1f us; "
                "in all exact %.1f ms, SAT %.1f ms\n",
                setName.c_str(), mode, puzzles.size(), worst.ratio, worst.name.c_str(), worstOurs,
                static_cast<long long>(worstWork), worstSat, totalOurs / 1000, totalSat / 1000);
        }
    }
    std::printf("worst ratio over everything: %.3f (%s)\n", overall.ratio, overall.name.c_str());
    if (disagreements > 0) std::printf("%d disagreements\n", disagreements);
    return disagreements > 0 ? 1 : 0;
}
