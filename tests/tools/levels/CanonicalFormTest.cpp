/*
 * Checks that symmetric and renamed variants of a puzzle share one canonical key, while different
 * puzzles get different keys. Variants are built by hand from small grids stored row by row, then
 * passed with their width and height, and only the returned keys are compared.
 */
#include "CanonicalForm.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"

using Tools::LevelGen::CanonicalForm;

namespace {

// A 3 x 3 field with no symmetry of its own, so every transform is a different grid.
const std::vector<int> kBase = {1, 2, 3,  //
                                2, 3, 3,  //
                                1, 1, 2};

// Works backwards from each target cell to its source: the axes are swapped first, then the source
// coordinates are mirrored. With n = 3 and flipX alone, out[0] takes g[2]. One n serves as both
// sides, so the grid must be square.
std::vector<int> Transform(const std::vector<int>& g, int n, bool transpose, bool flipX, bool flipY) {
    std::vector<int> out(g.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int sx = transpose ? y : x, sy = transpose ? x : y;
            if (flipX) sx = n - 1 - sx;
            if (flipY) sy = n - 1 - sy;
            out[y * n + x] = g[sy * n + sx];
        }
    return out;
}

}  // namespace

TEST(CanonicalForm, IsTheSameForEveryRotationReflectionAndRenaming) {
    const auto key = CanonicalForm::Of(3, 3, kBase);
    for (int t = 0; t < 8; ++t) {
        // The three bits of t cover all eight symmetries of a square; t = 5, for example,
        // transposes and flips x.
        auto g = Transform(kBase, 3, t & 4, t & 1, t & 2);
        EXPECT_EQ(CanonicalForm::Of(3, 3, g), key) << "transform " << t;
        for (int& v : g) v = 10 - v;  // rename 1->9, 2->8, 3->7
        EXPECT_EQ(CanonicalForm::Of(3, 3, g), key) << "renamed transform " << t;
    }
}

TEST(CanonicalForm, TellsDifferentPuzzlesApart) {
    const auto key = CanonicalForm::Of(3, 3, kBase);
    struct Case {
        const char* name;
        int width, height;
        std::vector<int> numbers;
    };
    // Merging turns each 3 into a 2, so cells that differed become equal. That is not a renaming
    // and must change the key.
    const Case cases[] = {
        {"one number changed", 3, 3, {1, 2, 3, 2, 3, 3, 1, 1, 1}},
        {"two numbers merged", 3, 3, {1, 2, 2, 2, 2, 2, 1, 1, 2}},
        {"same numbers, other shape", 9, 1, kBase},
        {"same numbers, other shape turned", 1, 9, kBase},
    };
    for (const auto& c : cases) EXPECT_NE(CanonicalForm::Of(c.width, c.height, c.numbers), key) << c.name;
    EXPECT_NE(CanonicalForm::Of(9, 1, kBase), CanonicalForm::Of(1, 9, kBase));
}

TEST(CanonicalForm, KeepsOnlyShapePreservingSymmetriesOfARectangle) {
    const std::vector<int> wide = {1, 2, 3, 4, 5, 6};  // 3 x 2
    const std::vector<int> halfTurn = {6, 5, 4, 3, 2, 1};
    // Swapping the axes turns 3 x 2 into 2 x 3, which counts as another puzzle, whereas a half
    // turn keeps the shape.
    const std::vector<int> transposed = {1, 4, 2, 5, 3, 6};  // 2 x 3
    EXPECT_EQ(CanonicalForm::Of(3, 2, wide), CanonicalForm::Of(3, 2, halfTurn));
    EXPECT_NE(CanonicalForm::Of(3, 2, wide), CanonicalForm::Of(2, 3, transposed));
}

TEST(CanonicalForm, RejectsNumbersThatDoNotFillTheField) {
    EXPECT_THROW(CanonicalForm::Of(3, 3, std::vector<int>(8, 1)), Engine::ArgumentException);
    // No numbers do fill a 0 x 3 field, so the zero side has to be refused in its own right.
    EXPECT_THROW(CanonicalForm::Of(0, 3, std::vector<int>{}), Engine::ArgumentException);
}
