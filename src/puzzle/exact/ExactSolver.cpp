#include "puzzle/exact/ExactSolver.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"

namespace Game::Exact {

ExactSolver::ExactSolver(int width, int height, std::span<const int> numbers, Counting counting, Search search)
    : _width(width), _height(height), _counting(counting), _search(search), _cells(0) {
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

    // The eight cells around, clockwise from above; outside the field is the border's
    // chain (_cells).
    static constexpr int aroundX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int aroundY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    _around.resize(static_cast<size_t>(_cells) * 8);
    for (int i = 0; i < _cells; ++i) {
        const int x = i % width, y = i / width;
        for (int k = 0; k < 8; ++k) {
            const int nx = x + aroundX[k], ny = y + aroundY[k];
            _around[static_cast<size_t>(i) * 8 + k] = nx < 0 || ny < 0 || nx >= width || ny >= height ? _cells : ny * width + nx;
        }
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

    _openPeers.resize(_cells);
    _state.resize(_cells);
    _trail.reserve(_cells);
    _chainParent.resize(static_cast<size_t>(_cells) + 1);
    _chainSize.resize(static_cast<size_t>(_cells) + 1);
    _chainNext.resize(static_cast<size_t>(_cells) + 1);
    _unionsAtCell.resize(_cells);
    _unions.reserve(static_cast<size_t>(_cells) * 2);
    _candidates.reserve(static_cast<size_t>(_cells) * 4);
    _heldInPass.assign(static_cast<size_t>(_cells) * 2, 0);
    _heldSettles.assign(static_cast<size_t>(_cells) * 2, 0);
}

ExactSolver::Result ExactSolver::Solve(int limit, std::int64_t maxNodes) {
    if (limit < 1) throw Engine::ArgumentOutOfRangeException("limit", "Limit must be at least 1");
    if (_search == Search::MostPartners) return Run(limit, maxNodes, false);
    // Most puzzles fall to the plain order's cheap nodes, and probing pays only where the
    // search goes deep: the plain order gets a few nodes per cell first, and a search that
    // outgrows them starts again with lookahead.
    const std::int64_t quickNodes = std::int64_t{2} * _cells;
    Result quick = Run(limit, maxNodes < 0 ? quickNodes : std::min(quickNodes, maxNodes), false);
    if (quick.complete || (maxNodes >= 0 && quick.nodes >= maxNodes)) return quick;
    Result deep = Run(limit, maxNodes < 0 ? -1 : maxNodes - quick.nodes, true);
    deep.nodes += quick.nodes;
    return deep;
}

ExactSolver::Result ExactSolver::Run(int limit, std::int64_t maxNodes, bool probing) {
    _maxNodes = maxNodes;
    _probing = probing;
    Result result;
    std::fill(_state.begin(), _state.end(), Unknown);
    for (int i = 0; i < _cells; ++i) _openPeers[i] = _peerStart[i + 1] - _peerStart[i];
    for (int i = 0; i <= _cells; ++i) {
        _chainParent[i] = i;
        _chainSize[i] = 1;
        _chainNext[i] = i;
    }
    // The border's chain is looked at through every border cell: weigh it so, so that a
    // join walks the border only when that is the cheaper side.
    _chainSize[_cells] = std::max(1, (_width + _height) / 2);
    _unions.clear();
    _trail.clear();
    _propagated = 0;
    for (int i = 0; i < _cells; ++i) {
        // A number that nothing in its lines repeats never needs shading; in a field one
        // cell wide every inner cell is a cut.
        if ((_counting == Counting::NeededShading && _openPeers[i] == 0) || ClosesLoop(i)) Assign(i, Unshaded);
    }
    SearchFrom(limit, result);
    return result;
}

bool ExactSolver::Assign(int cell, std::uint8_t value) {
    if (_state[cell] == value) return true;
    if (_state[cell] != Unknown) return false;
    if (value == Unshaded) {
        _state[cell] = value;
        _trail.push_back(cell);
        return true;
    }
    // A closed ring cuts the open cells inside it from those outside.
    if (ClosesLoop(cell, true)) return false;
    int roots[8];
    const int joined = static_cast<int>(_runRoots.size());
    std::copy(_runRoots.begin(), _runRoots.end(), roots);
    // Joining two chains makes a cut of every open cell that touches both at corners; all
    // such cells touch one of the smaller chains, so only those are walked.
    _candidates.clear();
    if (joined >= 2) {
        const int largest = *std::max_element(roots, roots + joined, [&](int a, int b) { return _chainSize[a] < _chainSize[b]; });
        for (int r = 0; r < joined; ++r)
            if (roots[r] != largest) CollectCorners(roots[r]);
    }
    _unionsAtCell[cell] = static_cast<int>(_unions.size());
    for (int r = 0; r < joined; ++r) Unite(cell, roots[r]);
    for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p) --_openPeers[_peers[p]];
    _state[cell] = value;
    _trail.push_back(cell);
    for (const int candidate : _candidates)
        if (_state[candidate] == Unknown && ClosesLoop(candidate)) Assign(candidate, Unshaded);
    return true;
}

void ExactSolver::UndoTo(std::size_t mark) {
    while (_trail.size() > mark) {
        const int cell = _trail.back();
        _trail.pop_back();
        if (_state[cell] == Shaded) {
            for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p) ++_openPeers[_peers[p]];
            while (static_cast<int>(_unions.size()) > _unionsAtCell[cell]) {
                const int child = _unions.back();
                _unions.pop_back();
                const int parent = _chainParent[child];
                _chainSize[parent] -= _chainSize[child];
                _chainParent[child] = child;
                std::swap(_chainNext[child], _chainNext[parent]);
            }
        }
        _state[cell] = Unknown;
    }
    _propagated = mark;
}

int ExactSolver::Find(int cell) const {
    while (_chainParent[cell] != cell) cell = _chainParent[cell];
    return cell;
}

void ExactSolver::Unite(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return;
    if (_chainSize[a] < _chainSize[b]) std::swap(a, b);
    _chainParent[b] = a;
    _chainSize[a] += _chainSize[b];
    // Splicing the two member rings; the same swap splits them again.
    std::swap(_chainNext[a], _chainNext[b]);
    _unions.push_back(b);
}

void ExactSolver::CollectCorners(int root) {
    int member = root;
    do {
        if (member == _cells) {
            for (int i = 0; i < _cells; ++i) {
                const int x = i % _width, y = i / _width;
                if (_state[i] == Unknown && (x == 0 || y == 0 || x == _width - 1 || y == _height - 1)) _candidates.push_back(i);
            }
        } else {
            const int* around = &_around[static_cast<size_t>(member) * 8];
            for (int k = 1; k < 8; k += 2) {
                const int n = around[k];
                if (n != _cells && _state[n] == Unknown) _candidates.push_back(n);
            }
        }
        member = _chainNext[member];
    } while (member != root);
}

bool ExactSolver::ClosesLoop(int cell, bool keepRoots) {
    const int* around = &_around[static_cast<size_t>(cell) * 8];
    int kind[8];  // -1 open, otherwise a cell of the chain (_cells for the border)
    int firstOpen = -1;
    for (int k = 0; k < 8; ++k) {
        const int n = around[k];
        if (n == _cells) {
            kind[k] = _cells;
            continue;
        }
        if (_state[n] != Shaded) {
            kind[k] = -1;
            if (firstOpen < 0) firstOpen = k;
            continue;
        }
        if ((k & 1) == 0) return true;  // two shaded cells side by side
        kind[k] = n;
    }
    _runRoots.clear();
    if (firstOpen < 0) return true;  // a one-cell field: nothing would stay open
    // One chain per run of shaded or outside cells, the runs split by open cells: the same
    // chain in two runs is a ring through this cell. (A shaded corner cell always has open
    // cells on both sides, so a run is one corner cell or a stretch of the outside.)
    int runs[4];
    int runCount = 0;
    bool inRun = false;
    for (int step = 1; step <= 8; ++step) {
        const int k = (firstOpen + step) & 7;
        if (kind[k] < 0) {
            inRun = false;
        } else if (!inRun) {
            inRun = true;
            runs[runCount++] = kind[k];
        }
    }
    // One run joins one chain and closes nothing: the chains are looked up only when a
    // shading is made, or when there are two runs to compare.
    if (runCount < 2 && !keepRoots) return false;
    for (int r = 0; r < runCount; ++r) {
        const int root = Find(runs[r]);
        for (const int seen : _runRoots)
            if (seen == root) return true;
        _runRoots.push_back(root);
    }
    return false;
}

void ExactSolver::CheckCorners(int cell) {
    // A shading that joined at most one chain can make a cut only of the open cells at its
    // own corners.
    const int* around = &_around[static_cast<size_t>(cell) * 8];
    for (int k = 1; k < 8; k += 2) {
        const int n = around[k];
        if (n != _cells && _state[n] == Unknown && ClosesLoop(n)) Assign(n, Unshaded);
    }
}

bool ExactSolver::CheckShadedPartner(int cell) {
    const int open = _openPeers[cell];
    if (open == 0) return false;
    if (open > 1) return true;
    for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p) {
        const int peer = _peers[p];
        if (_state[peer] != Shaded) return Assign(peer, Unshaded);
    }
    return true;
}

bool ExactSolver::PropagateCell(int cell) {
    if (_state[cell] == Unshaded) {
        for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p)
            if (!Assign(_peers[p], Shaded)) return false;
        return true;
    }
    for (int k = 0; k < 4; ++k) {
        const int n = _neighbours[cell * 4 + k];
        if (n >= 0 && !Assign(n, Unshaded)) return false;
    }
    CheckCorners(cell);
    if (_counting != Counting::NeededShading) return true;
    // The shading took one open partner from each of its peers: only they and the cell
    // itself can have run short.
    if (!CheckShadedPartner(cell)) return false;
    for (int p = _peerStart[cell]; p < _peerStart[cell + 1]; ++p) {
        const int peer = _peers[p];
        if (_state[peer] == Shaded) {
            if (!CheckShadedPartner(peer)) return false;
        } else if (_state[peer] == Unknown && _openPeers[peer] == 0) {
            // Nothing left to repeat this number, so shading it would be needless.
            Assign(peer, Unshaded);
        }
    }
    return true;
}

bool ExactSolver::Propagate() {
    while (_propagated < _trail.size()) {
        if (!PropagateCell(_trail[_propagated++])) return false;
    }
    return true;
}

int ExactSolver::ChooseCell() const {
    // The cell with most open partners: shading or keeping it decides the most.
    int best = -1, bestOpen = -1;
    for (int cell = 0; cell < _cells; ++cell) {
        if (_state[cell] != Unknown) continue;
        if (_openPeers[cell] > bestOpen) {
            best = cell;
            bestOpen = _openPeers[cell];
        }
    }
    return best;
}

bool ExactSolver::OutOfWork(Result& result) const {
    if (_maxNodes < 0 || result.nodes + result.probes < _maxNodes) return false;
    result.complete = false;
    return true;
}

bool ExactSolver::TryValue(int cell, std::uint8_t value, std::int64_t& settles) {
    const std::size_t mark = _trail.size();
    const bool holds = Assign(cell, value) && Propagate();
    settles = static_cast<std::int64_t>(_trail.size() - mark);
    if (holds) {
        // Whatever this value forces holds too, with a part of its consequences: its
        // probe this pass could only succeed, so it is skipped.
        for (std::size_t t = mark; t < _trail.size(); ++t) {
            const int settled = _trail[t];
            const std::size_t slot = static_cast<std::size_t>(settled) * 2 + (_state[settled] == Shaded ? 0 : 1);
            _heldInPass[slot] = _pass;
            _heldSettles[slot] = settles;
        }
    }
    UndoTo(mark);
    return holds;
}

bool ExactSolver::Probe(Result& result, int& best) {
    for (bool changed = true; changed;) {
        changed = false;
        ++_pass;
        best = -1;
        std::int64_t bestScore = -1;
        int free = -1;
        for (int cell = 0; cell < _cells; ++cell) {
            if (_state[cell] != Unknown) continue;
            // A cell that repeats no open number (only when any shading counts) can go
            // either way as far as its own lines go; such cells are many in a loose field,
            // rarely fail a probe, and are decided last.
            if (_openPeers[cell] == 0) {
                if (free < 0) free = cell;
                continue;
            }
            std::int64_t settles[2] = {0, 0};
            const std::uint8_t values[2] = {Shaded, Unshaded};
            bool known = true;
            for (int v = 0; v < 2; ++v) {
                const std::size_t slot = static_cast<std::size_t>(cell) * 2 + v;
                if (_heldInPass[slot] == _pass) {
                    settles[v] = _heldSettles[slot];
                    continue;
                }
                known = false;
                if (OutOfWork(result)) return false;
                ++result.probes;
                if (TryValue(cell, values[v], settles[v])) continue;
                // This value fails, so the cell takes the other one for the whole node.
                if (!Assign(cell, values[1 - v]) || !Propagate()) return false;
                changed = true;
                break;
            }
            if (_state[cell] != Unknown || known) continue;
            // Both branches should shrink the field: the product favours a cell that
            // settles much either way over one that settles much only one way. A cell
            // both of whose values another's probes implied follows others and is not
            // branched on while there is a cell of its own.
            const std::int64_t score = settles[0] * settles[1] * 1024 + settles[0] + settles[1];
            if (score > bestScore) {
                bestScore = score;
                best = cell;
            }
        }
        if (best < 0) {
            for (int cell = 0; cell < _cells && best < 0; ++cell)
                if (_state[cell] == Unknown && _openPeers[cell] > 0) best = cell;
        }
        if (best < 0) best = free;
    }
    return true;
}

void ExactSolver::TakeSolution(Result& result, int alsoShaded) {
    std::vector<std::uint8_t> shaded(_state.size());
    std::transform(_state.begin(), _state.end(), shaded.begin(), [](std::uint8_t v) { return v == Shaded ? 1 : 0; });
    if (alsoShaded >= 0) shaded[alsoShaded] = 1;
    result.solutions.push_back(std::move(shaded));
    ++result.solutionCount;
}

bool ExactSolver::TakeFreeSolutions(int limit, Result& result) {
    // Every open cell left repeats no open number, so keeping them all is a solution (the
    // open cells are connected, and nothing repeats), and so is shading any one of them
    // that touches no shaded cell and closes no ring. When there are enough of those to
    // reach the limit, they are the rest of the count; a loose field with many solutions
    // would otherwise be walked cell by cell.
    const int wanted = limit - result.solutionCount - 1;
    _candidates.clear();
    for (int cell = 0; cell < _cells && static_cast<int>(_candidates.size()) < wanted; ++cell)
        if (_state[cell] == Unknown && !ClosesLoop(cell)) _candidates.push_back(cell);
    if (static_cast<int>(_candidates.size()) < wanted) return false;
    TakeSolution(result, -1);
    for (const int cell : _candidates) TakeSolution(result, cell);
    return true;
}

void ExactSolver::SearchFrom(int limit, Result& result) {
    if (OutOfWork(result)) return;
    ++result.nodes;
    if (!Propagate()) return;
    int cell = -1;
    if (_probing) {
        if (!Probe(result, cell)) return;
    } else {
        cell = ChooseCell();
    }
    if (cell < 0 || (_search == Search::Lookahead && _openPeers[cell] == 0 && TakeFreeSolutions(limit, result))) {
        if (cell < 0) TakeSolution(result, -1);
        return;
    }
    const std::size_t mark = _trail.size();
    Assign(cell, Shaded);
    SearchFrom(limit, result);
    UndoTo(mark);
    if (result.solutionCount >= limit || !result.complete) return;
    Assign(cell, Unshaded);
    SearchFrom(limit, result);
    UndoTo(mark);
}

}  // namespace Game::Exact
