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
// and branches depth first, shaded first. By default (Search::Lookahead) a search that
// outgrows a few plain nodes per cell starts again where each node first tries every
// open cell both ways on the trail: a value whose propagation fails is ruled out, until
// no probe fails, and the branch is on the cell whose two values settle the most; a
// puzzle made to need deep search takes a few hundred nodes where the plain search takes
// up to millions. Search::MostPartners branches on the open cell with most
// open partners without probing, the order the level generator's repairs are pinned to.
// Decisions are kept on one trail and taken back on the way up instead of copying the
// field per branch. Each cell's count of open partners follows every shading, so the
// partner rules look only at the cells a shading touched. Connectivity is kept the same
// way: the shaded cells form chains that touch at corners, and the open cells stay
// connected exactly while no chain closes a ring (the field's outside counting as one
// chain), so a shading is checked against the chains around it and the cells it could
// make cuts of are found among its corners and those of the chains it joins, never by a
// scan of the field. The fixed point does not depend on the order the rules run in, so
// without lookahead the search visits the same nodes and finds the same solutions in the
// same order as a plain copy-per-branch search with a full articulation scan; the level
// generator's repairs, which follow the second solution found, stay reproducible.
// An object keeps work buffers between calls: use one per thread.

#include <cstddef>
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

    // How the search looks for the next cell to decide. Both count the same solutions.
    enum class Search {
        // The plain order below for two nodes per cell; a search that needs more starts
        // again, each node probing every open cell both ways: a value that fails at once
        // is ruled out (to a fixed point), and the search branches on the cell whose two
        // values settle the most others. Far fewer nodes on puzzles that need deep
        // search, each dearer, so the node limit counts the probes too. The order of
        // several solutions found is not kept.
        Lookahead,
        // The cell with most open partners after the rules alone, with no probing. The
        // level generator's repairs follow the second solution this order finds, so the
        // shipped collection is made with it and keeps it.
        MostPartners,
    };

    struct Result {
        int solutionCount = 0;  // capped at the limit given to Solve
        // The solutions found, in search order, one byte per cell (1 = shaded). Holds
        // solutionCount entries; a generator compares a second one with the first.
        std::vector<std::vector<std::uint8_t>> solutions;
        std::int64_t nodes = 0;   // search nodes visited (for measurements)
        std::int64_t probes = 0;  // cells tried both ways by the lookahead (for measurements)
        // False when the search stopped at its node limit: the count is then only a floor.
        bool complete = true;
    };

    // numbers holds width x height values in row-major order. Throws
    // ArgumentOutOfRangeException for a side below 1 and ArgumentException when the count
    // of numbers does not match.
    ExactSolver(int width, int height, std::span<const int> numbers, Counting counting = Counting::NeededShading,
                Search search = Search::Lookahead);

    // Counts solutions until `limit` (at least 1) are found, or until maxNodes search nodes
    // and probes together have been visited (-1: no limit), which bounds the time on a
    // field built to be hard: a probe costs about what a node of the plain search does.
    Result Solve(int limit = 2, std::int64_t maxNodes = -1);

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    enum : std::uint8_t { Unknown = 0, Shaded = 1, Unshaded = 2 };

    // One search from the empty field, with or without probing.
    Result Run(int limit, std::int64_t maxNodes, bool probing);
    bool Assign(int cell, std::uint8_t value);
    void UndoTo(std::size_t mark);
    bool Propagate();
    bool PropagateCell(int cell);
    bool CheckShadedPartner(int cell);
    // Shading the cell would close a ring of shaded cells (touching at corners, outside
    // the field counting as shaded), or a side neighbour is shaded already. With keepRoots
    // (for a shading about to be made) leaves in _runRoots the chain of each run of shaded
    // cells around it.
    bool ClosesLoop(int cell, bool keepRoots = false);
    void CheckCorners(int cell);
    void CollectCorners(int root);
    int Find(int cell) const;
    void Unite(int a, int b);
    int ChooseCell() const;
    // Probes the open cells to a fixed point; false when the node has no solution. Leaves
    // in `best` the cell to branch on, or -1 when none is open.
    bool Probe(Result& result, int& best);
    // Assigns the value, propagates and takes both back; true when no rule failed.
    // settles: how many cells the value decided, itself included.
    bool TryValue(int cell, std::uint8_t value, std::int64_t& settles);
    bool OutOfWork(Result& result) const;
    // Adds the field as it stands, open cells kept (and alsoShaded shaded when not -1).
    void TakeSolution(Result& result, int alsoShaded);
    // When only cells that repeat nothing are open: takes the solutions up to the limit
    // without search and returns true, or returns false when the search must go on.
    bool TakeFreeSolutions(int limit, Result& result);
    void SearchFrom(int limit, Result& result);

    int _width;
    int _height;
    Counting _counting;
    Search _search;
    bool _probing = false;  // the running search probes (Search::Lookahead past its first nodes)
    int _cells;
    std::vector<int> _numbers;
    // Cells of the same row or column with the same number, per cell (flattened).
    std::vector<int> _peerStart;
    std::vector<int> _peers;
    // Orthogonal neighbours per cell, -1 where there is none.
    std::vector<int> _neighbours;
    // The eight cells around each cell, clockwise from above, _cells outside the field.
    std::vector<int> _around;
    // The search state: one value per cell, the assigned cells in order (the trail), how
    // far the rules have looked at it, and per cell the partners not shaded.
    std::vector<std::uint8_t> _state;
    std::vector<int> _trail;
    std::size_t _propagated = 0;
    std::vector<int> _openPeers;
    // The shaded cells as chains of cells touching at corners, outside the field one more
    // node (_cells): union by size without path compression, so that a union is undone by
    // popping it, and each chain's members on a ring (_chainNext). The open cells are
    // connected exactly while no chain closes a ring, so a shading is refused when it
    // would close one, and a cell whose shading would is kept: a shading that joins at
    // most one chain can make such cells only at its own corners; one that joins two, at
    // the corners of the smaller ones' cells.
    std::vector<int> _chainParent;
    std::vector<int> _chainSize;
    std::vector<int> _chainNext;
    std::vector<int> _unions;        // the roots attached under another, in order
    std::vector<int> _unionsAtCell;  // per cell, _unions' size before its shading
    std::vector<int> _runRoots;
    std::vector<int> _candidates;
    std::int64_t _maxNodes = -1;
    // Per cell and value (shaded, kept): the probing pass in which another probe forced
    // it without failing, and how much that probe settled.
    std::vector<std::uint32_t> _heldInPass;
    std::vector<std::int64_t> _heldSettles;
    std::uint32_t _pass = 0;
};

}  // namespace Game::Exact
