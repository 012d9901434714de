#pragma once

// What LevelGenerator is to make for one difficulty: the table, the sizes and how many.

#include <string>
#include <vector>

namespace Tools::LevelGen {

struct DifficultyPlan {
    std::string name;        // also the table name
    int difficulty = 0;      // 1 .. 4, the stream of candidate seeds
    std::vector<int> sizes;  // square sides
    int count = 0;
};

}  // namespace Tools::LevelGen
