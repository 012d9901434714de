#include "exact/SatReference.h"

#include <cadical.hpp>

#include <algorithm>

namespace Bench {

SatReference::SatReference(int width, int height, std::span<const int> numbers, bool neededShading)
    : _width(width), _height(height), _neededShading(neededShading), _numbers(numbers.begin(), numbers.end()) {}

SatReference::Result SatReference::Solve(int limit) {
    const int cells = _width * _height;
    auto var = [](int cell) { return cell + 1; };
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);
    auto clause = [&](std::initializer_list<int> literals) {
        for (int l : literals) solver.add(l);
        solver.add(0);
    };

    std::vector<std::vector<int>> peers(cells);
    for (int i = 0; i < cells; ++i) {
        const int x = i % _width, y = i / _width;
        for (int c = 0; c < _width; ++c)
            if (c != x && _numbers[y * _width + c] == _numbers[i]) peers[i].push_back(y * _width + c);
        for (int r = 0; r < _height; ++r)
            if (r != y && _numbers[r * _width + x] == _numbers[i]) peers[i].push_back(r * _width + x);
        for (int p : peers[i])
            if (p > i) clause({var(i), var(p)});
        if (x + 1 < _width) clause({-var(i), -var(i + 1)});
        if (y + 1 < _height) clause({-var(i), -var(i + _width)});
        if (_neededShading) {
            solver.add(-var(i));
            for (int p : peers[i]) solver.add(-var(p));
            solver.add(0);
        }
    }

    Result result;
    std::vector<int> region(cells), stack;
    std::vector<std::uint8_t> shaded(cells);
    while (result.solutionCount < limit) {
        ++result.solves;
        if (solver.solve() != 10) break;
        for (int i = 0; i < cells; ++i) shaded[i] = solver.val(var(i)) > 0 ? 1 : 0;

        // The unshaded regions, numbered from 0; the largest keeps its cells.
        std::fill(region.begin(), region.end(), -1);
        std::vector<int> regionSize;
        for (int start = 0; start < cells; ++start) {
            if (shaded[start] || region[start] >= 0) continue;
            const int id = static_cast<int>(regionSize.size());
            regionSize.push_back(0);
            stack.assign(1, start);
            region[start] = id;
            while (!stack.empty()) {
                const int c = stack.back();
                stack.pop_back();
                ++regionSize[id];
                const int x = c % _width, y = c / _width;
                for (const int n : {x > 0 ? c - 1 : -1, x + 1 < _width ? c + 1 : -1, y > 0 ? c - _width : -1,
                                    y + 1 < _height ? c + _width : -1}) {
                    if (n < 0 || shaded[n] || region[n] >= 0) continue;
                    region[n] = id;
                    stack.push_back(n);
                }
            }
        }
        if (regionSize.size() <= 1) {
            if (regionSize.empty()) {
                clause({});  // every cell shaded: impossible beyond one cell, refuse it
                break;
            }
            result.solutions.push_back(shaded);
            ++result.solutionCount;
            for (int i = 0; i < cells; ++i) solver.add(shaded[i] ? -var(i) : var(i));
            solver.add(0);
            continue;
        }
        const int largest = static_cast<int>(std::max_element(regionSize.begin(), regionSize.end()) - regionSize.begin());
        int inLargest = -1;
        for (int i = 0; i < cells && inLargest < 0; ++i)
            if (region[i] == largest) inLargest = i;
        for (int id = 0; id < static_cast<int>(regionSize.size()); ++id) {
            if (id == largest) continue;
            int member = -1;
            std::vector<std::uint8_t> boundary(cells, 0);
            for (int c = 0; c < cells; ++c) {
                if (region[c] != id) continue;
                if (member < 0) member = c;
                const int x = c % _width, y = c / _width;
                for (const int n : {x > 0 ? c - 1 : -1, x + 1 < _width ? c + 1 : -1, y > 0 ? c - _width : -1,
                                    y + 1 < _height ? c + _width : -1})
                    if (n >= 0 && shaded[n]) boundary[n] = 1;
            }
            for (int b = 0; b < cells; ++b)
                if (boundary[b]) solver.add(-var(b));
            solver.add(var(member));
            solver.add(var(inLargest));
            solver.add(0);
            ++result.cuts;
        }
    }
    return result;
}

}  // namespace Bench
