/*
 * Checks small helpers for rounding, flag tests, replacing one component of a colour or vector,
 * and turning a bool into a byte. Each call is checked alone, with no shared state.
 */
#include "app/Extensions.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Exceptions.h"

namespace {

enum class Flags : std::int32_t { None = 0, A = 1, B = 2, C = 4 };
constexpr Flags operator|(Flags a, Flags b) { return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b)); }

TEST(Extensions, RoundsMidpointsAwayFromZero) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    // 2.5, 0.125 and 1234.5 are exact in binary, so they are true midpoints: 0.125 to two digits
    // gives 0.13, where rounding to even would give 0.12.
    for (const Case& c : {Case{2.5f, 0, 3.0f}, Case{-2.5f, 0, -3.0f}, Case{0.125f, 2, 0.13f}, Case{-0.125f, 2, -0.13f},
                          Case{2.344f, 2, 2.34f}, Case{1.0f / 3.0f, 3, 0.333f}, Case{7.0f, 5, 7.0f}, Case{1234.5f, 0, 1235.0f}}) {
        EXPECT_FLOAT_EQ(Extensions::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
    }
    // Digits below 0 or above 15 are refused with an exception rather than clamped.
    EXPECT_THROW(Extensions::Round(1.0f, -1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Extensions::Round(1.0f, 16), Engine::ArgumentOutOfRangeException);
}

TEST(Extensions, FlagTestNeedsEveryBitOfTheFlag) {
    EXPECT_TRUE(Extensions::HasFlagFast(Flags::A | Flags::B, Flags::A));
    EXPECT_TRUE(Extensions::HasFlagFast(Flags::A | Flags::B, Flags::A | Flags::B));
    EXPECT_FALSE(Extensions::HasFlagFast(Flags::A, Flags::A | Flags::B));
    EXPECT_FALSE(Extensions::HasFlagFast(Flags::C, Flags::A));
    // None has no bits that could be missing, so any value contains it.
    EXPECT_TRUE(Extensions::HasFlagFast(Flags::C, Flags::None));
}

TEST(Extensions, ReplacesOneComponent) {
    EXPECT_EQ(Extensions::WithAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.4f), Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Extensions::WithX(Engine::Vector2(1, 2), 5), Engine::Vector2(5, 2));
    EXPECT_EQ(Extensions::ToByte(true), 1);
    EXPECT_EQ(Extensions::ToByte(false), 0);
}

}  // namespace
