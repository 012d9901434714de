/*
 * Shades a number grid by fixed rules alone, with no guessing, and counts how much work that took.
 * Pattern rules that look only at the numbers' layout run once; then two rules that feed on
 * earlier marks repeat until a round finds nothing. All of them edit one shared color array
 * through Field, where White is undecided, Gray is kept and Black is shaded. Cells still White at
 * the end are those the rules could not settle.
 */
#include "RuleSolver.h"

#include <deque>
#include <utility>

namespace Tools::LevelGen {

namespace {

constexpr std::uint8_t White = 0, Gray = 1, Black = 2;

// A view over the caller's numbers and colors, both held by reference, so the vectors must outlive
// it and keep their size. Cell (x, y) has index y * w + x.
struct Field {
    int w, h;
    const std::vector<int>& num;
    std::vector<std::uint8_t>& c;

    int N(int x, int y) const { return num[y * w + x]; }
    std::uint8_t& C(int x, int y) { return c[y * w + x]; }

    // Shaded cells may not touch, so each neighbour is settled as Gray here, whatever it was
    // before. The callers count the shading as one deduction and leave these neighbours out of the
    // count.
    void SetBlack(int i) {
        const int x = i % w, y = i / w;
        c[i] = Black;
        if (x > 0) c[i - 1] = Gray;
        if (x < w - 1) c[i + 1] = Gray;
        if (y > 0) c[i - w] = Gray;
        if (y < h - 1) c[i + w] = Gray;
    }
    void SetGray(int i) { c[i] = Gray; }

    // True when shading `start` would close a diagonal chain of shaded cells from border
    // to border or into a loop.
    bool ChainIsolates(int start) {
        std::vector<std::uint8_t> seen(c.size(), 0);
        // The start is treated as shaded although it is still White. Its -1 matches no cell, so
        // all four diagonals are followed.
        std::deque<std::pair<int, int>> queue{{start, -1}};
        bool border = false;
        while (!queue.empty()) {
            const auto [cell, from] = queue.front();
            queue.pop_front();
            // A cell queued from two different sides closes a loop, which would cut off whatever
            // lies inside.
            if (seen[cell]) return true;
            seen[cell] = 1;
            const int x = cell % w, y = cell / w;
            if (x == 0 || x == w - 1 || y == 0 || y == h - 1) {
                // A second border cell completes a wall. With (0, 1) already Black, testing (1, 0)
                // finds two border cells, and the corner (0, 0) would be cut off.
                if (border) return true;
                border = true;
            }
            const int dx[4] = {-1, 1, -1, 1}, dy[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k], ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int n = ny * w + nx;
                // Skipping the cell it came from keeps a plain step back from looking like a loop.
                if (c[n] == Black && n != from) queue.emplace_back(n, cell);
            }
        }
        return false;
    }
};

// Lines as (start, step between cells, length), all rows first, then all columns.
template <typename F>
void ForEachLine(int w, int h, F f) {
    // With a width of 5, row 2 is (10, 1, 5) and column 2 is (2, 5, h), giving cells 2, 7, 12 and
    // so on.
    for (int y = 0; y < h; ++y) f(y * w, 1, w);
    for (int x = 0; x < w; ++x) f(x, w, h);
}

// In 4 1 4 the middle cell must stay: shading it would force both 4s to stay unshaded in one line.
// Three equal numbers are left to Aaa.
int Aba(Field& f) {
    int made = 0;
    ForEachLine(f.w, f.h, [&](int s, int step, int len) {
        for (int k = 0; k + 2 < len; ++k) {
            const int a = s + k * step, b = a + step, c = b + step;
            if (f.num[a] == f.num[c] && f.num[b] != f.num[a] && f.c[b] != Gray) {
                f.SetGray(b);
                ++made;
            }
        }
    });
    return made;
}

// Of three equal neighbours at most one may stay, and two shaded cells may not touch, so the outer
// two are shaded. That counts as one deduction, not two.
int Aaa(Field& f) {
    int made = 0;
    ForEachLine(f.w, f.h, [&](int s, int step, int len) {
        for (int k = 0; k + 2 < len; ++k) {
            const int a = s + k * step, b = a + step, c = b + step;
            if (f.c[a] != Black && f.c[b] != Black && f.c[c] != Black && f.num[a] == f.num[b] && f.num[b] == f.num[c]) {
                f.SetBlack(a);
                f.SetBlack(c);
                ++made;
            }
        }
    });
    return made;
}

// One cell of an equal adjacent pair must stay, as both cannot be shaded, so every other copy in
// the line is shaded. In 4 4 1 4 the pair at k = 0 shades the last 4.
int Abaa(Field& f) {
    int made = 0;
    ForEachLine(f.w, f.h, [&](int s, int step, int len) {
        for (int k = 0; k + 1 < len; ++k) {
            const int p = s + k * step, q = p + step;
            if (f.c[p] == Black || f.c[q] == Black || f.num[p] != f.num[q]) continue;
            const int n = f.num[p];
            // Starts at k + 3 because a copy at k + 2 would make three in a row, which is the case
            // Aaa handles. The backward loop skips k - 1 for the same reason.
            for (int j = k + 3; j < len; ++j) {
                const int t = s + j * step;
                if (f.c[t] != Black && f.num[t] == n) {
                    f.SetBlack(t);
                    ++made;
                }
            }
            if (k >= 2) {
                for (int j = k - 2; j >= 0; --j) {
                    const int t = s + j * step;
                    if (f.c[t] != Black && f.num[t] == n) {
                        f.SetBlack(t);
                        ++made;
                    }
                }
            }
        }
    });
    return made;
}

// Cell indices at one corner of the field: the corner itself, its horizontal and vertical
// neighbours, and the cell diagonally inside.
struct Corner {
    int c, h, v, d;
};

std::vector<Corner> Corners(int w, int hgt) {
    auto at = [w](int x, int y) { return y * w + x; };
    return {
        {at(0, 0), at(1, 0), at(0, 1), at(1, 1)},
        {at(w - 1, 0), at(w - 2, 0), at(w - 1, 1), at(w - 2, 1)},
        {at(0, hgt - 1), at(1, hgt - 1), at(0, hgt - 2), at(1, hgt - 2)},
        {at(w - 1, hgt - 1), at(w - 2, hgt - 1), at(w - 1, hgt - 2), at(w - 2, hgt - 2)},
    };
}

// When a corner equals both its neighbours, keeping it would mean shading both and cutting it off,
// so the corner is shaded. Fields under two cells wide or high have no such neighbours.
int TripleCorners(Field& f) {
    if (f.w < 2 || f.h < 2) return 0;
    int made = 0, index = 0;
    for (const auto& k : Corners(f.w, f.h)) {
        // The top-left corner comes first in the list and accepts a vertical neighbour that is
        // already Gray; the other three need it White.
        const bool vOk = index++ == 0 ? f.c[k.v] != Black : f.c[k.v] == White;
        if (f.num[k.c] == f.num[k.h] && f.num[k.c] == f.num[k.v] && f.c[k.c] != Black && f.c[k.h] != Black && vOk) {
            f.SetBlack(k.c);
            ++made;
        }
    }
    return made;
}

// If the corner equals one neighbour, one of those two is shaded. Either way the other neighbour
// must stay: it touches the shaded corner, or shading it too would seal the corner in.
int DoubleCorners(Field& f) {
    if (f.w < 2 || f.h < 2) return 0;
    int made = 0;
    auto gray = [&](int target) {
        if (f.c[target] == White) {
            f.SetGray(target);
            ++made;
        }
    };
    const auto corners = Corners(f.w, f.h);
    for (const auto& k : corners) {
        if (f.num[k.c] == f.num[k.h] && f.num[k.c] != f.num[k.v]) gray(k.v);
        if (f.num[k.c] == f.num[k.v] && f.num[k.c] != f.num[k.h]) gray(k.h);
    }
    // The same argument for a pair made of one neighbour and the inner cell: the other neighbour
    // touches the inner cell and also guards the corner's last way out.
    for (const auto& k : corners) {
        if (f.num[k.v] == f.num[k.d] && f.num[k.v] != f.num[k.h]) gray(k.h);
        if (f.num[k.h] == f.num[k.d] && f.num[k.h] != f.num[k.v]) gray(k.v);
    }
    return made;
}

// Shades undecided copies of a kept number in its row and column. Neighbours that turn Gray on the
// way are used in the same pass if the scan has yet to reach them, so the scan order affects the
// sweep count.
int MarkRemaining(Field& f) {
    int made = 0;
    ForEachLine(f.w, f.h, [&](int s, int step, int len) {
        for (int k = 0; k < len; ++k) {
            const int g = s + k * step;
            if (f.c[g] != Gray) continue;
            const int n = f.num[g];
            for (int j = k + 1; j < len; ++j) {
                const int t = s + j * step;
                if (f.c[t] == White && f.num[t] == n) {
                    f.SetBlack(t);
                    ++made;
                }
            }
            for (int j = k - 1; j >= 0; --j) {
                const int t = s + j * step;
                if (f.c[t] == White && f.num[t] == n) {
                    f.SetBlack(t);
                    ++made;
                }
            }
        }
    });
    return made;
}

// Keeps each undecided cell whose shading would split the field. Nothing turns Black here, so a
// cell's test gives the same answer at any point of the pass.
int EliminateIsolations(Field& f) {
    int made = 0;
    ForEachLine(f.w, f.h, [&](int s, int step, int len) {
        for (int k = 0; k < len; ++k) {
            const int cell = s + k * step;
            if (f.c[cell] != White) continue;
            if (f.ChainIsolates(cell)) {
                f.SetGray(cell);
                ++made;
            }
            for (int j = k + 1; j < len; ++j) {
                const int t = s + j * step;
                if (f.num[t] == f.num[cell] && f.c[t] == White && f.ChainIsolates(t)) {
                    f.SetGray(t);
                    ++made;
                }
            }
        }
    });
    return made;
}

}  // namespace

// numbers must hold width * height values, row by row. Contradictions are not reported, so the
// marks mean something only for a puzzle that has a solution.
RuleSolver::Outcome RuleSolver::Run(int width, int height, const std::vector<int>& numbers) {
    Outcome out;
    out.colors.assign(numbers.size(), White);
    Field f{width, height, numbers, out.colors};
    out.oneTimeDeductions = Aba(f) + Aaa(f) + Abaa(f) + TripleCorners(f) + DoubleCorners(f);
    for (;;) {
        const int made = MarkRemaining(f) + EliminateIsolations(f);
        // The loop must end, since each deduction uses up a White cell and none turns White again.
        // The empty last round is not counted: rounds of 6, 2 and 0 give 2 sweeps and 8
        // deductions.
        if (made == 0) break;
        out.iterativeDeductions += made;
        ++out.sweeps;
    }
    return out;
}

}  // namespace Tools::LevelGen
