#pragma once

// One table of the levels database as the generator hands it to LevelDatabaseWriter: the
// table's name (a difficulty) and its puzzles in id order (ids 1, 2, ...).

#include <string>
#include <vector>

namespace Tools::LevelGen {

struct LevelRow {
    int width = 0;
    int height = 0;
    std::vector<int> numbers;
};

struct LevelTable {
    std::string name;
    std::vector<LevelRow> rows;  // ids are 1, 2, ... in this order
};

}  // namespace Tools::LevelGen
