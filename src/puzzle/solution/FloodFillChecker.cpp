#include "puzzle/solution/FloodFillChecker.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Game::SolutionChecker {

namespace {

enum : std::uint8_t { Unreached = 0, Reached = 1, Shaded = 2 };

// Per thread rather than process-wide: the level generator grades puzzles on several
// threads at once, and the game's single thread sees no difference.
thread_local std::vector<std::uint8_t> _connectivityArrayBuf;
thread_local std::vector<int> _indices;

}  // namespace

void FloodFillChecker::Init(int width, int height) {
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (_connectivityArrayBuf.size() >= cells) {
        std::fill_n(_connectivityArrayBuf.begin(), cells, std::uint8_t{Unreached});
    } else {
        _connectivityArrayBuf.assign(cells, Unreached);
    }
    if (_indices.capacity() == 0) _indices.reserve(cells);
    _indices.clear();
}

void FloodFillChecker::RequireCells(std::span<const CellState> colors, int width, int height) {
    if (width < 0 || height < 0) throw Engine::ArgumentOutOfRangeException("width", "Width and height can't be lower than 0");
    if (colors.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw Engine::IndexOutOfRangeException();
}

bool FloodFillChecker::CanCheck(std::span<const CellState> colors) {
    return std::any_of(colors.begin(), colors.end(), [](CellState c) { return c != CellState::Black; });
}

// Breadth first; a cell is queued whatever its state and skipped when taken if it is not
// unreached, which keeps the loop free of per-neighbour tests.
void FloodFillChecker::Flood(int startFrom, int width, int cells) {
    auto& bytes = _connectivityArrayBuf;
    _indices.clear();
    _indices.push_back(startFrom);
    for (std::size_t head = 0; head < _indices.size(); ++head) {
        const int index = _indices[head];
        if (bytes[index] != Unreached) continue;
        bytes[index] = Reached;
        const int column = index % width;
        if (index - width >= 0) _indices.push_back(index - width);
        if (index + width < cells) _indices.push_back(index + width);
        if (column > 0) _indices.push_back(index - 1);
        if (column < width - 1) _indices.push_back(index + 1);
    }
    _indices.clear();
}

bool FloodFillChecker::AnyUnreached(int cells) {
    const auto begin = _connectivityArrayBuf.begin();
    return std::find(begin, begin + cells, std::uint8_t{Unreached}) != begin + cells;
}

// Black cells touching both a flooded region and one not flooded yet. Run after each
// region's flood, so in the end the set holds the cells touching two or more regions.
void FloodFillChecker::CollectSeparators(int width, int height, CellIndexSet& output) {
    const auto& bytes = _connectivityArrayBuf;
    const int cells = width * height;
    for (int i = 0; i < cells; ++i) {
        if (bytes[i] != Shaded) continue;
        const int column = i % width;
        const int row = i / width;
        bool reached = false;
        bool unreached = false;
        auto look = [&](int n) {
            if (bytes[n] == Reached) reached = true;
            if (bytes[n] == Unreached) unreached = true;
        };
        if (column > 0) look(i - 1);
        if (column < width - 1) look(i + 1);
        if (row > 0) look(i - width);
        if (row < height - 1) look(i + width);
        if (reached && unreached) output.Insert(i);
    }
}

bool FloodFillChecker::Check(std::span<const CellState> colors, int width, int height, CellIndexSet* mistakesOutput) {
    RequireCells(colors, width, height);
    const int cells = width * height;
    for (int i = 0; i < cells; ++i) {
        if (colors[i] != CellState::Black) return Check(colors, width, height, i, mistakesOutput);
    }
    return false;
}

bool FloodFillChecker::Check(std::span<const CellState> colors, int width, int height, int startFrom,
                             CellIndexSet* mistakesOutput) {
    RequireCells(colors, width, height);
    const int cells = width * height;
    if (startFrom < 0 || startFrom > cells - 1)
        throw Engine::ArgumentOutOfRangeException("startFrom",
                                                  "Value can't be lower than 0 or greater than " + std::to_string(cells - 1));

    Init(width, height);
    auto& bytes = _connectivityArrayBuf;
    for (int i = 0; i < cells; ++i) {
        if (colors[i] == CellState::Black) bytes[i] = Shaded;
    }
    Flood(startFrom, width, cells);
    if (!AnyUnreached(cells)) return true;
    if (mistakesOutput == nullptr) return false;

    CollectSeparators(width, height, *mistakesOutput);
    for (int next = 0; next < cells; ++next) {
        if (bytes[next] != Unreached) continue;
        Flood(next, width, cells);
        if (AnyUnreached(cells)) CollectSeparators(width, height, *mistakesOutput);
    }
    return false;
}

bool FloodFillChecker::CheckChainIsolationIfWillMarked(std::span<const CellState> colors, int width, int height, int startIndex) {
    RequireCells(colors, width, height);
    const int cells = width * height;
    if (startIndex < 0 || startIndex >= cells)
        throw Engine::ArgumentOutOfRangeException("startIndex",
                                                  "Value can't be lower than 0 or greater than " + std::to_string(cells - 1));

    Init(width, height);
    auto& visited = _connectivityArrayBuf;
    // Pairs (cell, the cell the walk came from), two queue entries each.
    _indices.push_back(startIndex);
    _indices.push_back(-1);
    bool touchedBorder = false;
    for (std::size_t head = 0; head < _indices.size(); head += 2) {
        const int cell = _indices[head];
        const int from = _indices[head + 1];
        if (visited[cell] == Reached) return true;
        visited[cell] = Reached;

        const int column = cell % width;
        const int row = cell / width;
        if (column == 0 || column == width - 1 || row == 0 || row == height - 1) {
            if (touchedBorder) return true;
            touchedBorder = true;
        }
        auto follow = [&](bool exists, int next) {
            if (!exists || next == from || colors[next] != CellState::Black) return;
            _indices.push_back(next);
            _indices.push_back(cell);
        };
        follow(row > 0 && column > 0, cell - width - 1);
        follow(row > 0 && column < width - 1, cell - width + 1);
        follow(row < height - 1 && column > 0, cell + width - 1);
        follow(row < height - 1 && column < width - 1, cell + width + 1);
    }
    return false;
}

}  // namespace Game::SolutionChecker
