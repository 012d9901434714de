#pragma once

// A plain SAT formulation of the puzzle, as a yardstick for the exact solver: one variable
// per cell (true = shaded); a clause per pair of equal numbers in a line (one of them is
// shaded), per pair of side neighbours (not both shaded) and, when counting needed
// shading, per cell (shaded only beside an unshaded equal number). Connectivity is added
// lazily: each model whose unshaded cells fall apart gets a cut for every region but the
// largest (a cell of the region and a cell of the largest cannot both stay unshaded while
// every shaded cell around the region stays shaded), and the solver runs again. A
// connected model is a solution; it is blocked and the search goes on up to the limit.
// CaDiCaL does the solving; everything, the clauses included, is built anew per call.
//
//     Bench::SatReference sat(size, size, numbers, /*neededShading=*/true);
//     auto result = sat.Solve(2);   // result.solutionCount, result.solves

#include <cstdint>
#include <span>
#include <vector>

namespace Bench {

class SatReference {
public:
    struct Result {
        int solutionCount = 0;
        std::vector<std::vector<std::uint8_t>> solutions;
        int solves = 0;  // calls of the SAT solver, cuts included
        int cuts = 0;
    };

    SatReference(int width, int height, std::span<const int> numbers, bool neededShading);
    Result Solve(int limit);

private:
    int _width;
    int _height;
    bool _neededShading;
    std::vector<int> _numbers;
};

}  // namespace Bench
