#pragma once

// A set of cell indices kept as a sorted array. The checker fills one with mistakes after
// every tap and the hint search keeps its chosen cells in one; clearing keeps the storage,
// so a set that is reused allocates nothing once it has grown to the largest size it
// needs. Iteration is in ascending index order.
//
//     Game::CellIndexSet mistakes;
//     checker.Check(input, &mistakes);
//     for (int cell : mistakes) ...

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Game {

class CellIndexSet {
public:
    using const_iterator = std::vector<int>::const_iterator;

    CellIndexSet() = default;
    CellIndexSet(std::initializer_list<int> cells);

    // Returns false when the cell was already in the set.
    bool Insert(int cell);
    // Returns false when the cell was not in the set.
    bool Erase(int cell);
    bool Contains(int cell) const;
    void Clear() { _cells.clear(); }
    void Reserve(std::size_t count) { _cells.reserve(count); }

    std::size_t Size() const { return _cells.size(); }
    bool Empty() const { return _cells.empty(); }
    const_iterator begin() const { return _cells.begin(); }
    const_iterator end() const { return _cells.end(); }

    bool operator==(const CellIndexSet& other) const = default;

private:
    std::vector<int> _cells;
};

}  // namespace Game
