#include "puzzle/exact/ExactSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "puzzle/records/PuzzleImport.h"
#include "puzzle/records/PuzzleTextReader.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

using Game::Exact::ExactSolver;
using Counting = Game::Exact::ExactSolver::Counting;
using Search = Game::Exact::ExactSolver::Search;

namespace {

struct Grid {
    int width;
    int height;
    std::vector<int> numbers;
};

// Independent judge of one shading: the three rules plus, when counting needed shading,
// "every shaded cell repeats an unshaded number of its row or column".
bool IsSolution(const Grid& g, const std::vector<std::uint8_t>& shaded, Counting counting = Counting::NeededShading) {
    const int n = g.width * g.height;
    auto at = [&](int x, int y) { return y * g.width + x; };
    for (int i = 0; i < n; ++i) {
        const int x = i % g.width, y = i / g.width;
        if (shaded[i] && x + 1 < g.width && shaded[i + 1]) return false;
        if (shaded[i] && y + 1 < g.height && shaded[i + g.width]) return false;
        bool partner = false;
        for (int cx = 0; cx < g.width; ++cx) {
            const int j = at(cx, y);
            if (j == i || g.numbers[j] != g.numbers[i] || shaded[j]) continue;
            if (!shaded[i]) return false;
            partner = true;
        }
        for (int cy = 0; cy < g.height; ++cy) {
            const int j = at(x, cy);
            if (j == i || g.numbers[j] != g.numbers[i] || shaded[j]) continue;
            if (!shaded[i]) return false;
            partner = true;
        }
        if (shaded[i] && !partner && counting == Counting::NeededShading) return false;
    }
    std::vector<int> stack;
    std::vector<bool> seen(n, false);
    int open = 0;
    for (int i = 0; i < n; ++i) {
        if (shaded[i]) continue;
        ++open;
        if (stack.empty() && !seen[i] && open == 1) {
            stack.push_back(i);
            seen[i] = true;
        }
    }
    if (open == 0) return false;
    int reached = 0;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        ++reached;
        const int x = i % g.width, y = i / g.width;
        const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < g.width ? i + 1 : -1, y > 0 ? i - g.width : -1,
                             y + 1 < g.height ? i + g.width : -1};
        for (int j : next) {
            if (j >= 0 && !shaded[j] && !seen[j]) {
                seen[j] = true;
                stack.push_back(j);
            }
        }
    }
    return reached == open;
}

int BruteForceCount(const Grid& g, Counting counting = Counting::NeededShading) {
    const int n = g.width * g.height;
    int count = 0;
    std::vector<std::uint8_t> shaded(n);
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        for (int i = 0; i < n; ++i) shaded[i] = (mask >> i) & 1u;
        if (IsSolution(g, shaded, counting)) ++count;
    }
    return count;
}

Grid RandomGrid(std::mt19937& rng, int width, int height) {
    const int top = std::max(width, height);
    std::uniform_int_distribution<int> value(1, top);
    Grid g{width, height, std::vector<int>(width * height)};
    for (int& v : g.numbers) v = value(rng);
    return g;
}

// The same rules the solver propagates, written the plain way: the field copied for each
// branch and every rule re-checked over the whole field until nothing changes, cuts found
// by taking each open cell out and flooding. Branching is the solver's (most open
// partners, then lowest index; shaded first), so the two must visit the same nodes and
// find the same solutions in the same order, which the level generator relies on.
class PlainSearch {
public:
    PlainSearch(const Grid& g, Counting counting) : _g(g), _counting(counting), _cells(g.width * g.height) {
        for (int i = 0; i < _cells; ++i) {
            const int x = i % g.width, y = i / g.width;
            std::vector<int> peers;
            for (int j = 0; j < _cells; ++j)
                if (j != i && g.numbers[j] == g.numbers[i] && (j % g.width == x || j / g.width == y)) peers.push_back(j);
            _peers.push_back(peers);
        }
    }

    ExactSolver::Result Solve(int limit) {
        ExactSolver::Result result;
        Search(std::vector<std::uint8_t>(_cells, Unknown), limit, result);
        return result;
    }

private:
    enum : std::uint8_t { Unknown, Shaded, Unshaded };

    std::vector<int> Neighbours(int i) const {
        const int x = i % _g.width, y = i / _g.width;
        std::vector<int> out;
        if (x > 0) out.push_back(i - 1);
        if (x + 1 < _g.width) out.push_back(i + 1);
        if (y > 0) out.push_back(i - _g.width);
        if (y + 1 < _g.height) out.push_back(i + _g.width);
        return out;
    }

    // Whether the cells not shaded, less `without`, are connected (and there are some).
    bool Connected(const std::vector<std::uint8_t>& s, int without) const {
        std::vector<bool> seen(_cells, false);
        std::vector<int> stack;
        int open = 0;
        for (int i = 0; i < _cells; ++i) {
            if (s[i] == Shaded || i == without) continue;
            if (open++ == 0) {
                stack.push_back(i);
                seen[i] = true;
            }
        }
        int reached = 0;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++reached;
            for (int n : Neighbours(i))
                if (s[n] != Shaded && n != without && !seen[n]) {
                    seen[n] = true;
                    stack.push_back(n);
                }
        }
        return reached == open;
    }

    int OpenPeers(const std::vector<std::uint8_t>& s, int i) const {
        return static_cast<int>(std::count_if(_peers[i].begin(), _peers[i].end(), [&](int p) { return s[p] != Shaded; }));
    }

    bool Propagate(std::vector<std::uint8_t>& s) const {
        for (bool changed = true; changed;) {
            changed = false;
            auto set = [&](int i, std::uint8_t v) {
                if (s[i] == v) return true;
                if (s[i] != Unknown) return false;
                s[i] = v;
                changed = true;
                return true;
            };
            for (int i = 0; i < _cells; ++i) {
                if (s[i] == Shaded) {
                    for (int n : Neighbours(i))
                        if (!set(n, Unshaded)) return false;
                } else if (s[i] == Unshaded) {
                    for (int p : _peers[i])
                        if (!set(p, Shaded)) return false;
                }
                if (_counting == Counting::NeededShading && s[i] != Unshaded) {
                    const int open = OpenPeers(s, i);
                    if (s[i] == Shaded && open == 0) return false;
                    if (s[i] == Shaded && open == 1)
                        for (int p : _peers[i])
                            if (s[p] != Shaded) set(p, Unshaded);
                    if (s[i] == Unknown && open == 0) set(i, Unshaded);
                }
            }
            if (!Connected(s, -1)) return false;
            for (int i = 0; i < _cells; ++i)
                if (s[i] == Unknown && !Connected(s, i)) set(i, Unshaded);
        }
        return true;
    }

    void Search(std::vector<std::uint8_t> s, int limit, ExactSolver::Result& result) const {
        ++result.nodes;
        if (!Propagate(s)) return;
        int best = -1, bestOpen = -1;
        for (int i = 0; i < _cells; ++i)
            if (s[i] == Unknown && OpenPeers(s, i) > bestOpen) {
                best = i;
                bestOpen = OpenPeers(s, i);
            }
        if (best < 0) {
            for (auto& v : s) v = v == Shaded ? 1 : 0;
            result.solutions.push_back(std::move(s));
            ++result.solutionCount;
            return;
        }
        auto branch = s;
        branch[best] = Shaded;
        Search(branch, limit, result);
        if (result.solutionCount >= limit) return;
        s[best] = Unshaded;
        Search(s, limit, result);
    }

    const Grid& _g;
    Counting _counting;
    int _cells;
    std::vector<std::vector<int>> _peers;
};

}  // namespace

struct KnownCase {
    const char* name;
    Grid grid;
    int solutions;    // needed shading only
    int anyShadings;  // everything the three rules accept
};

TEST(ExactSolver, CountsKnownSmallFields) {
    const KnownCase cases[] = {
        {"single cell", {1, 1, {1}}, 1, 1},
        {"all different: nothing needs shading, any one cell may go", {2, 2, {1, 2, 2, 1}}, 1, 5},
        {"only diagonal shading, which cuts the field", {2, 2, {1, 1, 1, 1}}, 0, 0},
        {"either of two equal cells may go; nothing more without a cut", {2, 2, {1, 2, 1, 3}}, 2, 2},
        {"one-row line 1 2 1: either end, or needlessly both", {3, 1, {1, 2, 1}}, 2, 3},
        {"middle of 1 1 1 cannot go alone, ends cut nothing", {3, 1, {1, 1, 1}}, 1, 1},
        {"two equal neighbours in a column of two: either", {1, 2, {4, 4}}, 2, 2},
        {"interior shading splits a single row", {5, 1, {1, 2, 3, 2, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        ExactSolver solver(c.grid.width, c.grid.height, c.grid.numbers);
        EXPECT_EQ(solver.Solve(100).solutionCount, c.solutions) << c.name;
        EXPECT_EQ(BruteForceCount(c.grid), c.solutions) << c.name;
        ExactSolver strict(c.grid.width, c.grid.height, c.grid.numbers, Counting::AnyShading);
        EXPECT_EQ(strict.Solve(100).solutionCount, c.anyShadings) << c.name;
        EXPECT_EQ(BruteForceCount(c.grid, Counting::AnyShading), c.anyShadings) << c.name;
    }
}

// The strongest check: on many random small fields the solver's count matches a full
// enumeration of every shading, with and without the lookahead, and every solution it
// returns is one of them.
TEST(ExactSolver, AgreesWithFullEnumerationOnRandomFields) {
    struct Shape {
        int width, height, fields;
    };
    const Shape shapes[] = {{3, 3, 150}, {4, 3, 100}, {4, 4, 60}, {5, 3, 40}, {2, 5, 40}};
    std::mt19937 rng(20261223);
    int unique = 0, multiple = 0, none = 0;
    for (const auto& shape : shapes) {
        for (int f = 0; f < shape.fields; ++f) {
            const Grid g = RandomGrid(rng, shape.width, shape.height);
            for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
                const int expected = BruteForceCount(g, counting);
                for (const Search search : {Search::Lookahead, Search::MostPartners}) {
                    ExactSolver solver(g.width, g.height, g.numbers, counting, search);
                    const auto result = solver.Solve(100000);
                    ASSERT_EQ(result.solutionCount, expected) << shape.width << "x" << shape.height << " field " << f
                                                              << (counting == Counting::AnyShading ? " (any shading)" : "")
                                                              << (search == Search::MostPartners ? " (no lookahead)" : "");
                    ASSERT_EQ(result.solutions.size(), static_cast<size_t>(expected));
                    for (size_t s = 0; s < result.solutions.size(); ++s) {
                        ASSERT_EQ(result.solutions[s].size(), g.numbers.size());
                        EXPECT_TRUE(IsSolution(g, result.solutions[s], counting));
                        for (size_t t = 0; t < s; ++t) EXPECT_NE(result.solutions[s], result.solutions[t]);
                    }
                    // Stopping at two, as every caller does (a loose field's last solutions are
                    // then taken without search).
                    const auto two = ExactSolver(g.width, g.height, g.numbers, counting, search).Solve(2);
                    ASSERT_EQ(two.solutionCount, std::min(expected, 2));
                    for (const auto& shaded : two.solutions) EXPECT_TRUE(IsSolution(g, shaded, counting));
                    if (two.solutionCount == 2) {
                        EXPECT_NE(two.solutions[0], two.solutions[1]);
                    }
                }
                if (counting == Counting::NeededShading) (expected == 0 ? none : expected == 1 ? unique : multiple)++;
            }
        }
    }
    // The random fields must exercise all three outcomes, or the comparison proves little.
    EXPECT_GT(unique, 10);
    EXPECT_GT(multiple, 10);
    EXPECT_GT(none, 10);
}

TEST(ExactSolver, StopsCountingAtTheLimit) {
    const Grid g{4,
                 4,
                 {1, 3, 2, 2,  //
                  1, 2, 4, 3,  //
                  2, 4, 3, 4,  //
                  3, 1, 2, 1}};
    const int total = BruteForceCount(g);
    ASSERT_EQ(total, 4);
    ExactSolver solver(g.width, g.height, g.numbers);
    for (int limit : {1, 2, 3}) {
        const auto result = solver.Solve(limit);
        EXPECT_EQ(result.solutionCount, limit);
        ASSERT_EQ(result.solutions.size(), static_cast<size_t>(limit));
        EXPECT_TRUE(IsSolution(g, result.solutions.back())) << "limit " << limit;
    }
    EXPECT_EQ(solver.Solve(total + 5).solutionCount, total);
}

// Beyond the sizes a full enumeration can reach, every solution found still passes the
// game's own checker and the needed-shading rule.
TEST(ExactSolver, FindsOnlySolutionsTheGameAcceptsOnLargeFields) {
    std::mt19937 rng(99);
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    int found = 0;
    for (int size : {7, 9, 12, 15}) {
        for (int f = 0; f < 30; ++f) {
            // A shuffled cyclic Latin square with some cells overwritten: close to a real
            // puzzle, so fields with one and with several solutions both occur.
            std::vector<int> rows(size), symbols(size);
            for (int i = 0; i < size; ++i) rows[i] = symbols[i] = i;
            std::shuffle(rows.begin(), rows.end(), rng);
            std::shuffle(symbols.begin(), symbols.end(), rng);
            Grid g{size, size, std::vector<int>(size * size)};
            std::uniform_int_distribution<int> value(1, size), percent(0, 99);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    g.numbers[y * size + x] = percent(rng) < 20 ? value(rng) : symbols[(x + rows[y]) % size] + 1;
            ExactSolver solver(size, size, g.numbers);
            for (const auto& shaded : solver.Solve(3).solutions) {
                ++found;
                std::vector<Game::CellState> colors(shaded.size());
                for (size_t i = 0; i < shaded.size(); ++i)
                    colors[i] = shaded[i] ? Game::CellState::Black : Game::CellState::White;
                EXPECT_TRUE(checker.Check({colors, g.numbers, size, size}, nullptr)) << size << "x" << size << " field " << f;
                EXPECT_TRUE(IsSolution(g, shaded));
            }
        }
    }
    EXPECT_GT(found, 20);
}

// The limit bounds the work, nodes and probes together, so that a field built to be hard
// costs a bounded time however the search spends it.
TEST(ExactSolver, StopsAtTheWorkLimitAndSaysTheCountIsIncomplete) {
    const Grid g{4,
                 4,
                 {1, 3, 2, 2,  //
                  1, 2, 4, 3,  //
                  2, 4, 3, 4,  //
                  3, 1, 2, 1}};
    for (const Search search : {Search::Lookahead, Search::MostPartners}) {
        SCOPED_TRACE(search == Search::Lookahead ? "lookahead" : "most partners");
        const auto full = ExactSolver(g.width, g.height, g.numbers, Counting::NeededShading, search).Solve(1000);
        ASSERT_TRUE(full.complete);
        ASSERT_EQ(full.solutionCount, 4);
        const std::int64_t work = full.nodes + full.probes;
        ASSERT_GT(work, 3);
        if (search == Search::MostPartners) {
            EXPECT_EQ(full.probes, 0);
        }
        for (const std::int64_t limit : {std::int64_t{0}, std::int64_t{1}, work - 1}) {
            const auto cut = ExactSolver(g.width, g.height, g.numbers, Counting::NeededShading, search).Solve(1000, limit);
            EXPECT_FALSE(cut.complete) << limit;
            EXPECT_LE(cut.nodes + cut.probes, limit);
            EXPECT_LE(cut.solutionCount, full.solutionCount);
        }
        const auto enough = ExactSolver(g.width, g.height, g.numbers, Counting::NeededShading, search).Solve(1000, work);
        EXPECT_TRUE(enough.complete);
        EXPECT_EQ(enough.solutions, full.solutions);
    }
}

TEST(ExactSolver, RejectsBadArguments) {
    const std::vector<int> four{1, 2, 3, 4};
    EXPECT_THROW(ExactSolver(0, 4, four), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ExactSolver(4, -1, four), Engine::ArgumentOutOfRangeException);
    try {
        ExactSolver(3, 2, four);
        FAIL() << "a 3x2 field with 4 numbers was accepted";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "numbers");
        EXPECT_STREQ(e.what(), "Expected 6 numbers for a 3x2 field, got 4");
    }
    ExactSolver solver(2, 2, four);
    EXPECT_THROW(solver.Solve(0), Engine::ArgumentOutOfRangeException);
}

// The trail, the partner counts and the chains of shaded cells are shortcuts to the same
// fixed point: on random fields, Latin squares with a few cells changed among them, the
// search without lookahead visits exactly the nodes of the plain search and finds its
// solutions in its order. (The level generator uses it: a change of order would change
// every puzzle of the shipped collection.)
TEST(ExactSolver, VisitsTheSameNodesAndSolutionsAsThePlainSearch) {
    std::mt19937 rng(4242);
    std::int64_t nodes = 0;
    for (const auto& [width, height] : {std::pair{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 6}, {1, 7}, {7, 2}}) {
        for (int f = 0; f < 25; ++f) {
            Grid g = RandomGrid(rng, width, height);
            if (f % 2 == 1) {
                // Mostly a cyclic Latin square: fewer repeats, deeper searches.
                std::uniform_int_distribution<int> percent(0, 99);
                for (int i = 0; i < width * height; ++i)
                    if (percent(rng) >= 15) g.numbers[i] = (i % width + i / width) % std::max(width, height) + 1;
            }
            for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
                const auto expected = PlainSearch(g, counting).Solve(4);
                const auto actual = ExactSolver(g.width, g.height, g.numbers, counting, Search::MostPartners).Solve(4);
                ASSERT_EQ(actual.solutions, expected.solutions) << width << "x" << height << " field " << f;
                ASSERT_EQ(actual.nodes, expected.nodes) << width << "x" << height << " field " << f;
                nodes += actual.nodes;
            }
        }
    }
    EXPECT_GT(nodes, 1000) << "the fields should make the search branch";
}

// Puzzles of the sizes a player may bring, up to 30 x 30, made like the generator's (a
// Latin square, a maximal shading, the shaded cells renumbered to repeat a kept number):
// the shading is a solution, so the solver must find one, and whatever it finds must pass
// the game's own checker.
TEST(ExactSolver, SolvesLargePuzzlesUpToThirtyByThirty) {
    std::mt19937 rng(30);
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    for (const int size : {16, 20, 25, 30}) {
        for (int f = 0; f < 4; ++f) {
            Grid g{size, size, std::vector<int>(size * size)};
            std::vector<int> rows(size), symbols(size);
            for (int i = 0; i < size; ++i) rows[i] = symbols[i] = i;
            std::shuffle(rows.begin(), rows.end(), rng);
            std::shuffle(symbols.begin(), symbols.end(), rng);
            for (int i = 0; i < size * size; ++i) g.numbers[i] = symbols[(i % size + rows[i / size]) % size] + 1;
            std::vector<std::uint8_t> shading(size * size, 0);
            std::vector<int> order(size * size);
            for (int i = 0; i < size * size; ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), rng);
            // A maximal shading: no two shaded cells touch and the rest stays connected. The
            // Latin square repeats nothing, so the three rules hold throughout.
            for (int i : order) {
                const int x = i % size, y = i / size;
                if ((x > 0 && shading[i - 1]) || (x + 1 < size && shading[i + 1]) || (y > 0 && shading[i - size]) ||
                    (y + 1 < size && shading[i + size]))
                    continue;
                shading[i] = 1;
                if (!IsSolution(g, shading, Counting::AnyShading)) shading[i] = 0;
            }
            for (int i = 0; i < size * size; ++i) {
                if (!shading[i]) continue;
                const int x = i % size, y = i / size;
                std::vector<int> kept;
                for (int j = 0; j < size; ++j) {
                    if (j != x && !shading[y * size + j]) kept.push_back(g.numbers[y * size + j]);
                    if (j != y && !shading[j * size + x]) kept.push_back(g.numbers[j * size + x]);
                }
                g.numbers[i] = kept[std::uniform_int_distribution<std::size_t>(0, kept.size() - 1)(rng)];
            }
            ASSERT_TRUE(IsSolution(g, shading));
            for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
                const auto result = ExactSolver(size, size, g.numbers, counting).Solve(2);
                ASSERT_GE(result.solutionCount, 1) << size << "x" << size << " puzzle " << f;
                for (const auto& shaded : result.solutions) {
                    std::vector<Game::CellState> colors(shaded.size());
                    for (size_t i = 0; i < shaded.size(); ++i)
                        colors[i] = shaded[i] ? Game::CellState::Black : Game::CellState::White;
                    EXPECT_TRUE(checker.Check({colors, g.numbers, size, size}, nullptr))
                        << size << "x" << size << " puzzle " << f;
                    EXPECT_TRUE(IsSolution(g, shaded, counting));
                }
                if (result.solutionCount == 1) {
                    EXPECT_EQ(result.solutions.front(), shading) << size << "x" << size;
                }
            }
        }
    }
}

// Puzzles made to need deep search (bench/exact/hard_puzzles.txt, which
// bench/exact/FindHardPuzzles.cpp found by climbing from the generator's puzzles towards
// more work, some for the search with lookahead, some for the one without): each has one
// shading, which the search finds under both countings and which the judge above and the
// game's checker accept, and the search without lookahead agrees wherever it finishes
// within a million nodes (one takes it four million). Each is counted within the work a
// brought puzzle is given, so a player's puzzle of this kind is never refused as too hard.
TEST(ExactSolver, SolvesPuzzlesThatNeedDeepSearchWithinTheImportsWork) {
    std::ifstream file(std::filesystem::path(QUENDA_SOURCE_DIR) / "bench/exact/hard_puzzles.txt");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto items = Game::Levels::PuzzleTextReader::Read(text, false);
    ASSERT_GE(items.size(), 10u);
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    int compared = 0;
    for (const auto& item : items) {
        ASSERT_TRUE(item.Ok()) << item.error;
        const Grid g{item.level.width, item.level.height, item.level.fieldData};
        SCOPED_TRACE("puzzle " + std::to_string(item.number) + " (" + std::to_string(g.width) + "x" + std::to_string(g.height) +
                     ")");
        std::vector<std::uint8_t> first;
        for (const Counting counting : {Counting::NeededShading, Counting::AnyShading}) {
            const auto look = ExactSolver(g.width, g.height, g.numbers, counting).Solve(2);
            ASSERT_EQ(look.solutionCount, 1);
            EXPECT_LE(look.nodes + look.probes, Game::Levels::PuzzleImport::MaxSearchNodes);
            const auto& shaded = look.solutions.front();
            EXPECT_TRUE(IsSolution(g, shaded, counting));
            std::vector<Game::CellState> colors(g.numbers.size());
            for (size_t i = 0; i < colors.size(); ++i) colors[i] = shaded[i] ? Game::CellState::Black : Game::CellState::White;
            EXPECT_TRUE(checker.Check({colors, g.numbers, g.width, g.height}, nullptr));
            if (first.empty()) first = shaded;
            EXPECT_EQ(shaded, first) << "the two countings' only shadings differ";
            const auto plain = ExactSolver(g.width, g.height, g.numbers, counting, Search::MostPartners).Solve(2, 1'000'000);
            if (!plain.complete) continue;
            ++compared;
            EXPECT_EQ(plain.solutions, look.solutions);
        }
    }
    EXPECT_GE(compared, 16);
}
