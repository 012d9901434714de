#pragma once

// The figures of one difficulty's run, for the generator's summary table.

#include <cstdint>
#include <string>
#include <vector>

namespace Tools::LevelGen {

struct DifficultyReport {
    std::string name;
    int count = 0;
    std::vector<int> sizes;
    int minSweeps = 0, maxSweeps = 0;
    double meanSweeps = 0;
    int needingSearch = 0;
    std::int64_t mostSearchWork = 0;  // the largest pair search work among the kept puzzles
    int mostWorkId = 0;
    std::int64_t candidates = 0;  // candidate seeds tried up to the last one kept
    double seconds = 0;
};

}  // namespace Tools::LevelGen
