#pragma once

// A complete solver for a puzzle's numbers, independent of the hint solver: it counts the
// solutions up to a limit and returns the first one it found. The level generator uses it
// to repair puzzles and to prove that each has exactly one solution; quenda-solve --count
// and the collection test use it to check puzzles.
//
//     Game::Exact::ExactSolver solver(width, height, numbers);
//     auto result = solver.Solve(2);          // 0, 1 or 2 (meaning "2 or more")
//     if (result.solutionCount == 1) use(result.solutions[0]);
//
// A solution shades cells so that no number repeats among the unshaded cells of a row or
// column, no two shaded cells touch along a side, and the unshaded cells form one
// connected region. Only shading that the first rule needs counts: a shaded cell must
// share its number with an unshaded cell of its row or column. Without that, almost every
// puzzle would have extra "solutions" that shade some harmless cell, which no player
// would call a different answer. Such solutions are exactly the minimal ones (no shaded
// cell can be given back), and when a puzzle has only one, every field the game's checker
// accepts contains its shading. Counting::AnyShading drops the needed-shading rule and
// counts every shading the three rules accept: strict uniqueness, which the shipped
// puzzles keep. It prunes less, so the generator counts needed shading first.
//
// The search propagates the rules to a fixed point (a shaded cell keeps its neighbours
// unshaded; an unshaded cell shades every equal number of its row and column; a cell
// whose shading would split the unshaded region stays unshaded; a shaded cell with only
// one possible partner left keeps that partner unshaded; a cell whose number no open cell
// of its lines repeats stays unshaded; these last two only when counting needed shading)
// and branches depth first on the remaining cells.
// An object keeps work buffers between calls: use one per thread.

#include <cstdint>
#include <span>
#include <vector>

namespace Game::Exact {

class ExactSolver {
public:
    enum class Counting {
        NeededShading,  // every shaded cell repeats an unshaded number of its row or column
        AnyShading,     // the three rules alone
    };

    struct Result {
        int solutionCount = 0;  // capped at the limit given to Solve
        // The solutions found, in search order, one byte per cell (1 = shaded). Holds
        // solutionCount entries; a generator compares a second one with the first.
        std::vector<std::vector<std::uint8_t>> solutions;
        std::int64_t nodes = 0;  // search nodes visited (for measurements)
    };

    // numbers holds width x height values in row-major order. Throws
    // ArgumentOutOfRangeException for a side below 1 and ArgumentException when the count
    // of numbers does not match.
    ExactSolver(int width, int height, std::span<const int> numbers, Counting counting = Counting::NeededShading);

    // Counts solutions until `limit` (at least 1) are found.
    Result Solve(int limit = 2);

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    enum : std::uint8_t { Unknown = 0, Shaded = 1, Unshaded = 2 };

    bool Propagate(std::vector<std::uint8_t>& state);
    bool Assign(std::vector<std::uint8_t>& state, int cell, std::uint8_t value);
    bool ApplyQueue(std::vector<std::uint8_t>& state);
    bool CheckPartners(std::vector<std::uint8_t>& state, bool& changed);
    bool CheckConnectivity(std::vector<std::uint8_t>& state, bool& changed);
    int ChooseCell(const std::vector<std::uint8_t>& state) const;
    void Search(std::vector<std::uint8_t>& state, int limit, Result& result);

    int _width;
    int _height;
    Counting _counting;
    int _cells;
    std::vector<int> _numbers;
    // Cells of the same row or column with the same number, per cell (flattened).
    std::vector<int> _peerStart;
    std::vector<int> _peers;
    // Orthogonal neighbours per cell, -1 where there is none.
    std::vector<int> _neighbours;
    // Work buffers reused across the search.
    std::vector<int> _queue;
    std::vector<int> _order;
    std::vector<int> _low;
    std::vector<int> _stack;
    std::vector<int> _edgeIndex;
    std::vector<int> _parent;
};

}  // namespace Game::Exact
