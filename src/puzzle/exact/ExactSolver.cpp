#include "puzzle/exact/ExactSolver.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"

namespace Game::Exact {

ExactSolver::ExactSolver(int width, int height, std::span<const int> numbers, Counting counting)
    : _width(width), _height(height), _counting(counting), _cells(0) {
    if (width < 1) throw Engine::ArgumentOutOfRangeException("width", "Width must be at least 1");
    if (height < 1) throw Engine::ArgumentOutOfRangeException("height", "Height must be at least 1");
    if (static_cast<long long>(width) * height != static_cast<long long>(numbers.size())) {
        throw Engine::ArgumentException("Expected " + std::to_string(static_cast<long long>(width) * height) + " numbers for a " +
                                            std::to_string(width) + "x" + std::to_string(height) + " field, got " +
                                            std::to_string(numbers.size()),
                                        "numbers");
    }
    _cells = width * height;
    _numbers.assign(numbers.begin(), numbers.end());

    _neighbours.assign(static_cast<size_t>(_cells) * 4, -1);
    for (int i = 0; i < _cells; ++i) {
        const int x = i % width, y = i / width;
        if (x > 0) _neighbours[i * 4 + 0] = i - 1;
        if (x < width - 1) _neighbours[i * 4 + 1] = i + 1;
        if (y > 0) _neighbours[i * 4 + 2] = i - width;
        if (y < height - 1) _neighbours[i * 4 + 3] = i + width;
    }

    _peerStart.assign(static_cast<size_t>(_cells) + 1, 0);
    for (int i = 0; i < _cells; ++i) {
        _peerStart[i] = static_cast<int>(_peers.size());
        const int x = i % width, y = i / width;
        for (int cx = 0; cx < width; ++cx) {
            const int j = y * width + cx;
            if (j != i && _numbers[j] == _numbers[i]) _peers.push_back(j);
        }
        for (int cy = 0; cy < height; ++cy) {
            const int j = cy * width + x;
            if (j != i && _numbers[j] == _numbers[i]) _peers.push_back(j);
        }
    }
    _peerStart[_cells] = static_cast<int>(_peers.size());

    _queue.reserve(_cells * 2);
    _order.resize(_cells);
    _low.resize(_cells);
    _stack.reserve(_cells);
    _edgeIndex.resize(_cells);
    _parent.resize(_cells);
}

ExactSolver::Result ExactSolver::Solve(int limit) {
    if (limit < 1) throw Engine::ArgumentOutOfRangeException("limit", "Limit must be at least 1");
    Result result;
    std::vector<std::uint8_t> state(_cells, Unknown);
    _queue.clear();
    Search(state, limit, result);
    return result;
}

bool ExactSolver::Assign(std::vector<std::uint8_t>& state, int cell, std::uint8_t value) {
    if (state[cell] == value) return true;
    if (state[cell] != Unknown) return false;
    state[cell] = value;
    _queue.push_back(cell);
    return true;
}

bool ExactSolver::ApplyQueue(std::vector<std::uint8_t>& state) {
    // The queue grows while it is walked, so index rather than iterate.
    for (size_t q = 0; q < _queue.size(); ++q) {
        const int cell = _queue[q];
        if (state[cell] == Shaded) {
            for (int k = 0; k < 4; ++k) {
                const int n = _neighbours[cell * 4 + k];
                if (n >= 0 && !Assign(state, n, Unshaded)) return false;
            }
        } else {
            for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p) {
                if (!Assign(state, _peers[p], Shaded)) return false;
            }
        }
    }
    _queue.clear();
    return true;
}

bool ExactSolver::CheckPartners(std::vector<std::uint8_t>& state, bool& changed) {
    for (int cell = 0; cell < _cells; ++cell) {
        if (state[cell] == Unshaded) continue;
        int open = 0, last = -1;
        for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p) {
            if (state[_peers[p]] != Shaded) {
                ++open;
                last = _peers[p];
                if (open > 1) break;
            }
        }
        if (state[cell] == Shaded) {
            if (open == 0) return false;
            if (open == 1 && state[last] == Unknown) {
                Assign(state, last, Unshaded);
                changed = true;
            }
        } else if (open == 0) {
            // Nothing left to repeat this number, so shading it would be needless.
            Assign(state, cell, Unshaded);
            changed = true;
        }
    }
    return true;
}

bool ExactSolver::CheckConnectivity(std::vector<std::uint8_t>& state, bool& changed) {
    // Articulation points of the graph of cells that are not shaded: shading one would cut
    // off a part that cannot be shaded entirely (it holds a cell with a shaded neighbour or
    // two touching cells), so each must stay unshaded.
    int root = -1, open = 0;
    for (int i = 0; i < _cells; ++i) {
        _order[i] = -1;
        if (state[i] != Shaded) {
            ++open;
            if (root < 0) root = i;
        }
    }
    if (root < 0) return false;

    int timer = 0, rootChildren = 0, visited = 1;
    _stack.clear();
    _order[root] = _low[root] = timer++;
    _edgeIndex[root] = 0;
    _parent[root] = -1;
    _stack.push_back(root);
    while (!_stack.empty()) {
        const int v = _stack.back();
        if (_edgeIndex[v] < 4) {
            const int w = _neighbours[v * 4 + _edgeIndex[v]++];
            if (w < 0 || state[w] == Shaded) continue;
            if (_order[w] < 0) {
                _parent[w] = v;
                _order[w] = _low[w] = timer++;
                _edgeIndex[w] = 0;
                _stack.push_back(w);
                ++visited;
                if (v == root) ++rootChildren;
            } else if (w != _parent[v]) {
                _low[v] = std::min(_low[v], _order[w]);
            }
        } else {
            _stack.pop_back();
            const int p = _parent[v];
            if (p < 0) continue;
            _low[p] = std::min(_low[p], _low[v]);
            if (p != root && _low[v] >= _order[p] && state[p] == Unknown) {
                Assign(state, p, Unshaded);
                changed = true;
            }
        }
    }
    if (visited != open) return false;
    if (rootChildren >= 2 && state[root] == Unknown) {
        Assign(state, root, Unshaded);
        changed = true;
    }
    return true;
}

bool ExactSolver::Propagate(std::vector<std::uint8_t>& state) {
    for (;;) {
        if (!ApplyQueue(state)) {
            _queue.clear();
            return false;
        }
        bool changed = false;
        if (_counting == Counting::NeededShading && !CheckPartners(state, changed)) {
            _queue.clear();
            return false;
        }
        if (changed) continue;
        if (!CheckConnectivity(state, changed)) {
            _queue.clear();
            return false;
        }
        if (!changed) return true;
    }
}

int ExactSolver::ChooseCell(const std::vector<std::uint8_t>& state) const {
    // The cell with most open partners: shading or keeping it decides the most.
    int best = -1, bestOpen = -1;
    for (int cell = 0; cell < _cells; ++cell) {
        if (state[cell] != Unknown) continue;
        int open = 0;
        for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p) {
            if (state[_peers[p]] != Shaded) ++open;
        }
        if (open > bestOpen) {
            best = cell;
            bestOpen = open;
        }
    }
    return best;
}

void ExactSolver::Search(std::vector<std::uint8_t>& state, int limit, Result& result) {
    ++result.nodes;
    if (!Propagate(state)) return;
    const int cell = ChooseCell(state);
    if (cell < 0) {
        auto& shaded = result.solutions.emplace_back(_cells);
        for (int i = 0; i < _cells; ++i) shaded[i] = state[i] == Shaded ? 1 : 0;
        ++result.solutionCount;
        return;
    }
    {
        std::vector<std::uint8_t> shadedBranch(state);
        Assign(shadedBranch, cell, Shaded);
        Search(shadedBranch, limit, result);
    }
    if (result.solutionCount >= limit) return;
    Assign(state, cell, Unshaded);
    Search(state, limit, result);
}

}  // namespace Game::Exact
