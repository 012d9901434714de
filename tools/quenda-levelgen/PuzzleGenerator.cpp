#include "PuzzleGenerator.h"

#include <algorithm>
#include <numeric>

#include "puzzle/exact/ExactSolver.h"

namespace Tools::LevelGen {

namespace {

// SplitMix64: tiny, fast, and the same on every compiler, unlike the standard
// distributions, so a seed means the same puzzle everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    template <typename T>
    void Shuffle(std::vector<T>& v) {
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Below(i + 1)]);
    }

private:
    std::uint64_t _state;
};

// Kuhn's augmenting path: symbol `s` for column `c`, with columns and symbols tried in
// random orders so the square is random.
bool Augment(int c, int n, const std::vector<std::vector<bool>>& used, const std::vector<int>& symbolOrder,
             std::vector<int>& columnOfSymbol, std::vector<bool>& seen) {
    for (int s : symbolOrder) {
        if (used[c][s] || seen[s]) continue;
        seen[s] = true;
        if (columnOfSymbol[s] < 0 || Augment(columnOfSymbol[s], n, used, symbolOrder, columnOfSymbol, seen)) {
            columnOfSymbol[s] = c;
            return true;
        }
    }
    return false;
}

std::vector<int> LatinSquare(int n, Rng& rng) {
    // Row by row, each row a perfect matching of columns to unused symbols; a Latin
    // rectangle always extends, so this never gets stuck.
    std::vector<std::vector<bool>> used(n, std::vector<bool>(n, false));
    std::vector<int> square(static_cast<std::size_t>(n) * n);
    std::vector<int> columns(n), symbols(n);
    std::iota(columns.begin(), columns.end(), 0);
    std::iota(symbols.begin(), symbols.end(), 0);
    for (int r = 0; r < n; ++r) {
        std::vector<int> columnOfSymbol(n, -1);
        rng.Shuffle(columns);
        rng.Shuffle(symbols);
        for (int c : columns) {
            std::vector<bool> seen(n, false);
            Augment(c, n, used, symbols, columnOfSymbol, seen);
        }
        for (int s = 0; s < n; ++s) {
            const int c = columnOfSymbol[s];
            square[r * n + c] = s + 1;
            used[c][s] = true;
        }
    }
    return square;
}

bool Connected(const std::vector<std::uint8_t>& shaded, int n, std::vector<int>& stack, std::vector<bool>& seen) {
    const int cells = n * n;
    int start = -1, open = 0;
    for (int i = 0; i < cells; ++i) {
        if (!shaded[i]) {
            ++open;
            if (start < 0) start = i;
        }
    }
    if (start < 0) return false;
    std::fill(seen.begin(), seen.end(), false);
    stack.clear();
    stack.push_back(start);
    seen[start] = true;
    int reached = 0;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        ++reached;
        const int x = i % n, y = i / n;
        const int next[4] = {x > 0 ? i - 1 : -1, x < n - 1 ? i + 1 : -1, y > 0 ? i - n : -1, y < n - 1 ? i + n : -1};
        for (int j : next) {
            if (j >= 0 && !shaded[j] && !seen[j]) {
                seen[j] = true;
                stack.push_back(j);
            }
        }
    }
    return reached == open;
}

// A maximal shading: every cell is tried once in random order and shaded when the rules
// allow it. A cell refused once stays refused (more shading only adds neighbours and
// splits the rest further), so afterwards no cell can be added. That matters for strict
// uniqueness: numbers never decide whether a shading is a superset of another, so if one
// more cell could be shaded, that would be a second solution no renumbering removes.
// The result covers some 28% of the cells, like hand-made puzzles of this kind.
std::vector<std::uint8_t> RandomShading(int n, Rng& rng) {
    const int cells = n * n;
    std::vector<std::uint8_t> shaded(cells, 0);
    std::vector<int> order(cells);
    std::iota(order.begin(), order.end(), 0);
    rng.Shuffle(order);
    std::vector<int> stack;
    std::vector<bool> seen(cells);
    for (int i : order) {
        const int x = i % n, y = i / n;
        if ((x > 0 && shaded[i - 1]) || (x < n - 1 && shaded[i + 1]) || (y > 0 && shaded[i - n]) || (y < n - 1 && shaded[i + n]))
            continue;
        shaded[i] = 1;
        if (!Connected(shaded, n, stack, seen)) shaded[i] = 0;
    }
    return shaded;
}

// The unshaded cells of y's row and column.
void LineCells(int n, int cell, std::vector<int>& out) {
    out.clear();
    const int x = cell % n, y = cell / n;
    for (int c = 0; c < n; ++c)
        if (c != x) out.push_back(y * n + c);
    for (int r = 0; r < n; ++r)
        if (r != y) out.push_back(r * n + x);
}

}  // namespace

std::uint64_t PuzzleGenerator::DeriveSeed(std::uint64_t master, std::uint64_t stream, std::uint64_t index) {
    Rng mix(master ^ (stream * 0xD1B54A32D192ED03ull));
    mix.Next();
    Rng again(mix.Next() ^ (index * 0x9E3779B97F4A7C15ull));
    return again.Next();
}

std::optional<GeneratedPuzzle> PuzzleGenerator::Generate(int size, std::uint64_t seed) {
    Rng rng(seed);
    const int n = size, cells = n * n;
    GeneratedPuzzle puzzle;
    puzzle.size = n;
    puzzle.numbers = LatinSquare(n, rng);
    puzzle.solution = RandomShading(n, rng);
    const auto& solution = puzzle.solution;

    std::vector<int> line;
    std::vector<int> choices;
    for (int i = 0; i < cells; ++i) {
        if (!solution[i]) continue;
        // Repeat an unshaded number of its row or column, so the shading is needed.
        LineCells(n, i, line);
        choices.clear();
        for (int j : line)
            if (!solution[j]) choices.push_back(puzzle.numbers[j]);
        puzzle.numbers[i] = choices[rng.Below(static_cast<int>(choices.size()))];
    }

    std::vector<std::pair<int, int>> repairs;
    using Counting = Game::Exact::ExactSolver::Counting;
    for (int round = 0; round < 4 * n; ++round) {
        // Counting needed shading first prunes far harder, so most repairs come from it;
        // the count under the bare rules then proves the puzzle strictly unique.
        Game::Exact::ExactSolver::Result result;
        for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
            // The order the shipped collection was made in: a repair follows the second
            // solution found, so another order would make other puzzles from the same seeds.
            Game::Exact::ExactSolver solver(n, n, puzzle.numbers, counting, Game::Exact::ExactSolver::Search::MostPartners);
            result = solver.Solve(2);
            if (result.solutionCount != 1) break;
        }
        if (result.solutionCount == 1) return puzzle;
        if (result.solutionCount == 0) return std::nullopt;  // cannot happen: the shading is a solution
        const auto& other = result.solutions[0] == solution ? result.solutions[1] : result.solutions[0];
        // A cell shaded in ours but kept in the other one takes the number of a cell kept
        // in both: the other solution then repeats a number, ours stays valid. Such a cell
        // exists because ours is maximal, so the other one is never a superset of it.
        repairs.clear();
        for (int y = 0; y < cells; ++y) {
            if (!solution[y] || other[y]) continue;
            LineCells(n, y, line);
            for (int z : line)
                if (!solution[z] && !other[z]) repairs.emplace_back(y, z);
        }
        if (repairs.empty()) return std::nullopt;
        const auto [y, z] = repairs[rng.Below(static_cast<int>(repairs.size()))];
        puzzle.numbers[y] = puzzle.numbers[z];
    }
    return std::nullopt;
}

}  // namespace Tools::LevelGen
