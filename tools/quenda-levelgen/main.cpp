// quenda-levelgen: generates the shipped level collection. See README.md, "Levels".
//
//     quenda-levelgen --out DIR [--seed N] [--count N] [--difficulty NAME|all]
//                     [--gzip FILE] [--threads N]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "LevelDatabaseWriter.h"
#include "LevelGenOptions.h"
#include "LevelGenerator.h"
#include "PuzzleGrader.h"

using namespace Tools::LevelGen;

namespace {

// Joins the sizes with commas so that they fill one table column: {5, 6, 8} becomes "5,6,8", and
// an empty list gives an empty string.
std::string SizesText(const std::vector<int>& sizes) {
    std::string text;
    for (int s : sizes) {
        if (!text.empty()) text.push_back(',');
        text += std::to_string(s);
    }
    return text;
}

void PrintSummary(const std::vector<DifficultyReport>& reports) {
    std::printf("\n%-8s %6s %-16s %-18s %8s %11s %10s %9s\n", "table", "count", "sizes", "sweeps min/avg/max", "search",
                "search work", "candidates", "time s");
    for (const auto& r : reports) {
        char sweeps[32];
        std::snprintf(sweeps, sizeof sweeps, "%d/%.1f/%d", r.minSweeps, r.meanSweeps, r.maxSweeps);
        std::printf("%-8s %6d %-16s %-18s %7.1f%% %11lld %10lld %9.1f\n", r.name.c_str(), r.count, SizesText(r.sizes).c_str(),
                    sweeps, r.count ? 100.0 * r.needingSearch / r.count : 0.0, static_cast<long long>(r.mostSearchWork),
                    static_cast<long long>(r.candidates), r.seconds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    LevelGenOptions options;
    std::vector<DifficultyPlan> plans;
    try {
        options = LevelGenOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << LevelGenOptions::Usage;
            return 0;
        }
        plans = options.Plans();
        LevelDatabaseWriter::CheckOutputs(options.out / "levels.sqlite3", options.gzip);
    } catch (const UsageError& e) {
        std::cerr << "quenda-levelgen: " << e.what() << "\n" << LevelGenOptions::Usage;
        return 2;
    } catch (const WriteError& e) {
        std::cerr << "quenda-levelgen: " << e.what() << "\n";
        return 2;
    }
    const int threads = options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    std::cout << "quenda-levelgen: seed " << options.seed << ", " << options.count << " per difficulty, " << threads << " threads"
              << std::endl;

    const PuzzleGrader grader;
    LevelGenerator generator(
        options.seed, threads,
        [&grader](const DifficultyPlan& plan, const GeneratedPuzzle& p) { return grader.Evaluate(plan, p); }, std::cout);
    std::vector<LevelTable> tables;
    std::vector<DifficultyReport> reports;
    for (const auto& plan : plans) {
        DifficultyReport report;
        tables.push_back(generator.Run(plan, report));
        reports.push_back(report);
    }
    PrintSummary(reports);
    for (const auto& report : reports) {
        if (report.count < options.count) {
            // Nothing is written: a short table would break the promise of the collection.
            std::cerr << "quenda-levelgen: only " << report.count << " of " << options.count << " " << report.name
                      << " puzzles after " << LevelGenerator::kDefaultMaxCandidates << " candidates; nothing written\n";
            return 1;
        }
    }

    try {
        const auto database = options.out / "levels.sqlite3";
        LevelDatabaseWriter::WriteBoth(database, options.gzip, tables);
        std::cout << "\nwrote " << database.string() << " and " << options.gzip.string() << std::endl;
    } catch (const WriteError& e) {
        std::cerr << "quenda-levelgen: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
