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

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <unordered_set>
#include <vector>

#include "LevelDatabaseWriter.h"
#include "PuzzleGenerator.h"

namespace Tools::LevelGen {

struct DifficultyPlan {
    std::string name;       // also the table name
    int difficulty = 0;     // 1 .. 4, the stream of candidate seeds
    std::vector<int> sizes; // square sides
    int count = 0;
};

// What the grader found out about one puzzle.
struct Grade {
    bool accepted = false;
    int sweeps = 0;            // iterative sweeps of the rule-based steps that made progress
    bool needsSearch = false;  // the rules alone did not solve it
    double solverMs = 0;       // the hint solver's whole run, when measured
};

// Called from several threads at once; must be thread-safe.
using Grader = std::function<Grade(const DifficultyPlan&, const GeneratedPuzzle&)>;

struct DifficultyReport {
    std::string name;
    int count = 0;
    std::vector<int> sizes;
    int minSweeps = 0, maxSweeps = 0;
    double meanSweeps = 0;
    int needingSearch = 0;
    double slowestSolverMs = 0;
    int slowestId = 0;
    std::int64_t candidates = 0;   // candidate seeds tried up to the last one kept
    double seconds = 0;
};

class LevelGenerator {
public:
    LevelGenerator(std::uint64_t seed, int threads, Grader grader, std::ostream& progress);

    LevelTable Run(const DifficultyPlan& plan, DifficultyReport& report);

private:
    std::uint64_t _seed;
    int _threads;
    Grader _grader;
    std::ostream& _progress;
    std::unordered_set<std::string> _seen;   // canonical forms of every kept puzzle
};

}  // namespace Tools::LevelGen
