#pragma once

// Fills one difficulty of the collection: hands candidate seeds to all worker threads,
// grades each unique puzzle, and keeps the accepted ones in seed order, an equal share
// per size and never two that are the same up to symmetry and renaming. Because every
// candidate's seed comes from (master seed, difficulty, index) and the keeping happens in
// index order, the result does not depend on the number of threads.
//
//     LevelGenerator gen(seed, threads, grader, std::cout);
//     DifficultyReport report;
//     LevelTable table = gen.Run(plan, report);
//
// A run gives up after maxCandidates seeds per difficulty (grading rules that almost
// nothing passes); the table then holds fewer rows than planned and the report says so.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <unordered_set>

#include "DifficultyPlan.h"
#include "DifficultyReport.h"
#include "GeneratedPuzzle.h"
#include "Grade.h"
#include "LevelTable.h"

namespace Tools::LevelGen {

// Called from several threads at once; must be thread-safe.
using Grader = std::function<Grade(const DifficultyPlan&, const GeneratedPuzzle&)>;

class LevelGenerator {
public:
    static constexpr std::int64_t kDefaultMaxCandidates = 10'000'000;

    LevelGenerator(std::uint64_t seed, int threads, Grader grader, std::ostream& progress,
                   std::int64_t maxCandidates = kDefaultMaxCandidates);

    LevelTable Run(const DifficultyPlan& plan, DifficultyReport& report);

private:
    std::uint64_t _seed;
    int _threads;
    Grader _grader;
    std::ostream& _progress;
    std::int64_t _maxCandidates;
    std::unordered_set<std::string> _seen;  // canonical forms of every kept puzzle
};

}  // namespace Tools::LevelGen
