// quenda-levelgen: generates the shipped level collection. See README.md, "Levels".
//
//     quenda-levelgen --out DIR [--seed N] [--count N] [--difficulty NAME|all]
//                     [--gzip FILE] [--threads N]

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "LevelDatabaseWriter.h"
#include "LevelGenerator.h"
#include "PuzzleGrader.h"

using namespace Tools::LevelGen;

namespace {

constexpr const char* kUsage =
    "usage: quenda-levelgen --out DIR [--seed N] [--count N] [--difficulty easy|medium|hard|expert|all]\n"
    "                       [--gzip FILE] [--threads N]\n"
    "Writes DIR/levels.sqlite3 and its gzip form (DIR/levels.gz unless --gzip names another file).\n"
    "  --seed N        master seed (default 1); the same seed gives the same collection\n"
    "  --count N       puzzles per difficulty (default 500)\n"
    "  --difficulty D  one difficulty or all (default all)\n"
    "  --threads N     worker threads (default: all cores)\n";

struct Options {
    std::filesystem::path out;
    std::filesystem::path gzip;
    std::uint64_t seed = 1;
    int count = 500;
    std::string difficulty = "all";
    int threads = 0;
};

struct UsageError {
    std::string message;
};

template <typename T>
T ParseNumber(const std::string& option, const std::string& text, T min) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError{option + " needs a whole number, got '" + text + "'"};
    if (value < min) throw UsageError{option + " must be at least " + std::to_string(min) + ", got " + text};
    return value;
}

Options Parse(int argc, char** argv) {
    Options o;
    bool haveOut = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
            return argv[++i];
        };
        if (arg == "--out") {
            o.out = value();
            haveOut = true;
        } else if (arg == "--gzip") {
            o.gzip = value();
        } else if (arg == "--seed") {
            o.seed = ParseNumber<std::uint64_t>(arg, value(), 0);
        } else if (arg == "--count") {
            o.count = ParseNumber<int>(arg, value(), 1);
        } else if (arg == "--threads") {
            o.threads = ParseNumber<int>(arg, value(), 1);
        } else if (arg == "--difficulty") {
            o.difficulty = value();
        } else {
            throw UsageError{"unknown option '" + arg + "'"};
        }
    }
    if (!haveOut) throw UsageError{"--out DIR is required"};
    if (o.gzip.empty()) o.gzip = o.out / "levels.gz";
    return o;
}

std::vector<DifficultyPlan> Plans(const Options& o) {
    const std::vector<DifficultyPlan> all = {
        {"easy", 1, {5, 6}, o.count},
        {"medium", 2, {7, 8}, o.count},
        {"hard", 3, {9, 10}, o.count},
        {"expert", 4, {11, 12, 13, 14, 15}, o.count},
    };
    std::string wanted = o.difficulty;
    for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (wanted == "all") return all;
    for (const auto& plan : all)
        if (plan.name == wanted) return {plan};
    throw UsageError{"unknown difficulty '" + o.difficulty + "' (use easy, medium, hard, expert or all)"};
}

std::string SizesText(const std::vector<int>& sizes) {
    std::string text;
    for (int s : sizes) {
        if (!text.empty()) text.push_back(',');
        text += std::to_string(s);
    }
    return text;
}

void PrintSummary(const std::vector<DifficultyReport>& reports) {
    std::printf("\n%-8s %6s %-16s %-18s %8s %10s %10s %9s\n", "table", "count", "sizes", "sweeps min/avg/max",
                "search", "slowest ms", "candidates", "time s");
    for (const auto& r : reports) {
        char sweeps[32];
        std::snprintf(sweeps, sizeof sweeps, "%d/%.1f/%d", r.minSweeps, r.meanSweeps, r.maxSweeps);
        std::printf("%-8s %6d %-16s %-18s %7.1f%% %10.2f %10lld %9.1f\n", r.name.c_str(), r.count,
                    SizesText(r.sizes).c_str(), sweeps, r.count ? 100.0 * r.needingSearch / r.count : 0.0,
                    r.slowestSolverMs, static_cast<long long>(r.candidates), r.seconds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<DifficultyPlan> plans;
    try {
        options = Parse(argc, argv);
        plans = Plans(options);
        LevelDatabaseWriter::CheckWritable(options.out);
        const auto gzipFolder = options.gzip.parent_path().empty() ? std::filesystem::path(".") : options.gzip.parent_path();
        LevelDatabaseWriter::CheckWritable(gzipFolder);
    } catch (const UsageError& e) {
        std::cerr << "quenda-levelgen: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const WriteError& e) {
        std::cerr << "quenda-levelgen: " << e.what() << "\n";
        return 2;
    }
    const int threads = options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    std::cout << "quenda-levelgen: seed " << options.seed << ", " << options.count << " per difficulty, " << threads
              << " threads" << std::endl;

    PuzzleGrader grader;
    LevelGenerator generator(
        options.seed, threads,
        [&grader](const DifficultyPlan& plan, const GeneratedPuzzle& p) { return grader.Evaluate(plan, p); },
        std::cout);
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
        LevelDatabaseWriter::WriteDatabase(database, tables);
        LevelDatabaseWriter::WriteGzip(database, options.gzip);
        std::cout << "\nwrote " << database.string() << " and " << options.gzip.string() << std::endl;
    } catch (const WriteError& e) {
        std::cerr << "quenda-levelgen: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
