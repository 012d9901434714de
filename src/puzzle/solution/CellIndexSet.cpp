#include "puzzle/solution/CellIndexSet.h"

#include <algorithm>

namespace Game {

CellIndexSet::CellIndexSet(std::initializer_list<int> cells) {
    for (int cell : cells) Insert(cell);
}

bool CellIndexSet::Insert(int cell) {
    auto it = std::lower_bound(_cells.begin(), _cells.end(), cell);
    if (it != _cells.end() && *it == cell) return false;
    _cells.insert(it, cell);
    return true;
}

bool CellIndexSet::Erase(int cell) {
    auto it = std::lower_bound(_cells.begin(), _cells.end(), cell);
    if (it == _cells.end() || *it != cell) return false;
    _cells.erase(it);
    return true;
}

bool CellIndexSet::Contains(int cell) const { return std::binary_search(_cells.begin(), _cells.end(), cell); }

}  // namespace Game
