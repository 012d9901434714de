/*
 * Checks that Random gives a repeatable sequence for a seed and that its integer and float draws
 * keep their bounds. Integer ranges leave out the upper bound and fail when empty, while float
 * ranges take their bounds in either order and may be a single point. The statistical checks use
 * fixed seeds, so a run gives the same result each time.
 */
#include "engine/system/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "engine/core/Exceptions.h"

using Engine::Random;

namespace {

std::vector<int> Draw(Random& r, int n, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(r.Range(lo, hi));
    return out;
}

TEST(Random, SameSeedSameSequenceAndReseedingStartsOver) {
    Random a(42), b(42), c(43);
    const auto first = Draw(a, 50, 0, 1000);
    EXPECT_EQ(first, Draw(b, 50, 0, 1000));
    EXPECT_NE(first, Draw(c, 50, 0, 1000));
    a.Seed(42);
    EXPECT_EQ(a.CurrentSeed(), 42u);
    EXPECT_EQ(first, Draw(a, 50, 0, 1000));
}

TEST(Random, SequenceForASeedIsFixed) {
    // Pinned so a library or compiler change cannot silently change the levels a
    // seeded run draws.
    Random pinned(7);
    // The C++ standard fixes this engine's output for a seed. The two stay in step only if each
    // Range call takes exactly one draw.
    std::mt19937_64 reference(7);
    // With a bound that divides 2^64 evenly there is no rejection: plain modulo.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pinned.Range(0, 64), static_cast<int>(reference() % 64));
}

TEST(Random, IntRangeStaysInsideAndReachesEveryValue) {
    struct Case {
        int lo, hi;
    } cases[] = {{0, 1}, {0, 4}, {-3, 3}, {10, 17}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    Random r(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // Widened first, because the full int range is 4294967295 wide and would overflow int.
        // Only narrow ranges are checked for full coverage: 2000 draws cannot reach every value of
        // a wide one.
        const long long width = static_cast<long long>(c.hi) - c.lo;
        if (width <= 16) {
            EXPECT_EQ(static_cast<long long>(seen.size()), width) << c.lo << ".." << c.hi;
        }
    }
}

TEST(Random, EmptyIntRangeIsAnError) {
    Random r;
    // Both an empty and a reversed range must fail, and the error must name the upper bound.
    for (auto [lo, hi] : {std::pair{0, 0}, std::pair{5, 2}}) {
        try {
            r.Range(lo, hi);
            FAIL() << lo << ".." << hi;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "maxExclusive");
        }
    }
}

TEST(Random, FloatDrawsStayInTheirBounds) {
    Random r(3);
    double sum = 0.0;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
        const float f = r.Range(2.0f, -1.0f);  // bounds in either order
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // The mean of 5000 even draws strays by about 0.004, so 0.03 leaves ample room yet catches a
    // skewed generator.
    EXPECT_NEAR(sum / 5000.0, 0.5, 0.03);
    EXPECT_FLOAT_EQ(r.Range(1.5f, 1.5f), 1.5f);
    EXPECT_THROW(r.Range(0.0f, std::numeric_limits<float>::infinity()), Engine::ArgumentOutOfRangeException);
}

}  // namespace
