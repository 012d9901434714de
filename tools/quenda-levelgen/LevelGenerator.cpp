#include "LevelGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <thread>

#include "CanonicalForm.h"
#include "PuzzleGenerator.h"

namespace Tools::LevelGen {

namespace {

struct Candidate {
    GeneratedPuzzle puzzle;
    Grade grade;
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

LevelGenerator::LevelGenerator(std::uint64_t seed, int threads, Grader grader, std::ostream& progress, std::int64_t maxCandidates)
    : _seed(seed),
      _threads(std::max(1, threads)),
      _grader(std::move(grader)),
      _progress(progress),
      _maxCandidates(maxCandidates) {}

LevelTable LevelGenerator::Run(const DifficultyPlan& plan, DifficultyReport& report) {
    const auto start = Clock::now();
    const int sizeCount = static_cast<int>(plan.sizes.size());
    std::vector<int> quota(sizeCount), kept(sizeCount, 0);
    // The remainder goes to the first sizes: a count of 7 over five sizes gives 2, 2, 1, 1, 1.
    for (int s = 0; s < sizeCount; ++s) quota[s] = plan.count / sizeCount + (s < plan.count % sizeCount ? 1 : 0);

    LevelTable table{plan.name, {}};
    report = DifficultyReport{};
    report.name = plan.name;
    report.sizes = plan.sizes;
    std::int64_t sweepSum = 0;
    std::int64_t next = 0;
    std::int64_t lastUsed = 0;  // candidates up to the last kept one; unlike `next`, independent of the batch size
    const int batch = 64 * _threads;
    auto lastReport = start;

    while (static_cast<int>(table.rows.size()) < plan.count && next < _maxCandidates) {
        std::vector<std::optional<Candidate>> results(batch);
        // Which sizes still need puzzles is fixed for the whole batch, so the threads see
        // the same picture whatever their timing.
        const std::vector<int> keptAtStart = kept;
        std::atomic<int> cursor{0};
        auto work = [&] {
            PuzzleGenerator generator;
            // The atomic cursor gives each slot to one thread, and a slow candidate does not hold
            // up the others.
            for (int i = cursor++; i < batch; i = cursor++) {
                const std::int64_t index = next + i;
                const int s = static_cast<int>(index % sizeCount);
                // This only saves work: kept never falls, so the merge below would refuse these
                // puzzles too.
                if (keptAtStart[s] >= quota[s]) continue;
                const auto seed = PuzzleGenerator::DeriveSeed(_seed, static_cast<std::uint64_t>(plan.difficulty),
                                                              static_cast<std::uint64_t>(index));
                auto puzzle = generator.Generate(plan.sizes[s], seed);
                if (!puzzle) continue;
                Grade grade = _grader(plan, *puzzle);
                if (grade.accepted) results[i] = Candidate{std::move(*puzzle), grade};
            }
        };
        std::vector<std::thread> workers;
        for (int t = 1; t < _threads; ++t) workers.emplace_back(work);
        work();
        // All slots must be filled before the merge reads them, and next must not move while
        // workers still use it.
        for (auto& w : workers) w.join();

        for (int i = 0; i < batch && static_cast<int>(table.rows.size()) < plan.count; ++i) {
            if (!results[i]) continue;
            const auto& c = *results[i];
            const int s = static_cast<int>((next + i) % sizeCount);
            // A size can fill up in mid-batch, which keptAtStart does not show. Testing this
            // before the insert means _seen takes in only puzzles that are really kept.
            if (kept[s] >= quota[s]) continue;
            if (!_seen.insert(CanonicalForm::Of(c.puzzle.size, c.puzzle.size, c.puzzle.numbers)).second) continue;
            ++kept[s];
            // With next at 256 and i at 10, the table has used 267 candidates so far.
            lastUsed = next + i + 1;
            table.rows.push_back(LevelRow{c.puzzle.size, c.puzzle.size, c.puzzle.numbers});
            const int id = static_cast<int>(table.rows.size());
            if (id == 1 || c.grade.sweeps < report.minSweeps) report.minSweeps = c.grade.sweeps;
            if (id == 1 || c.grade.sweeps > report.maxSweeps) report.maxSweeps = c.grade.sweeps;
            sweepSum += c.grade.sweeps;
            if (c.grade.needsSearch) ++report.needingSearch;
            // Strictly greater, so among equal amounts the lowest id is reported.
            if (c.grade.searchWork > report.mostSearchWork) {
                report.mostSearchWork = c.grade.searchWork;
                report.mostWorkId = id;
            }
        }
        next += batch;

        const bool done = static_cast<int>(table.rows.size()) >= plan.count || next >= _maxCandidates;
        // Checked once per batch, so lines come at least a second apart, except for the closing
        // one.
        if (done || SecondsSince(lastReport) >= 1.0) {
            lastReport = Clock::now();
            const double elapsed = SecondsSince(start);
            char line[160];
            std::snprintf(line, sizeof line, "%-7s %5zu/%d kept, %8lld candidates, %7.1f kept/s, %6.1f s", plan.name.c_str(),
                          table.rows.size(), plan.count, static_cast<long long>(next),
                          elapsed > 0 ? static_cast<double>(table.rows.size()) / elapsed : 0.0, elapsed);
            _progress << line << std::endl;
        }
    }
    report.count = static_cast<int>(table.rows.size());
    report.meanSweeps = report.count ? static_cast<double>(sweepSum) / report.count : 0;
    report.candidates = lastUsed;
    report.seconds = SecondsSince(start);
    return table;
}

}  // namespace Tools::LevelGen
