/*
 * Checks the two clocks: ManualClock moves by exactly what Advance is given, and SteadyClock
 * starts near zero and never runs backwards.
 */
#include "engine/time/ManualClock.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/time/SteadyClock.h"

namespace {

TEST(ManualClock, MovesOnlyForwardAndOnlyWhenTold) {
    Engine::ManualClock clock(5.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 5.0);
    clock.Advance(0.25);
    clock.Advance(0.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 5.25);
    // A refused step must leave the time alone, so 5.25 is read again afterwards. A zero step is
    // allowed.
    for (double bad : {-0.1, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(clock.Advance(bad), Engine::ArgumentOutOfRangeException) << bad;
    EXPECT_DOUBLE_EQ(clock.Now(), 5.25);
}

TEST(SteadyClock, StartsNearZeroAndNeverGoesBack) {
    Engine::SteadyClock clock;
    const double first = clock.Now();
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
    EXPECT_GE(clock.Now(), first);
}

}  // namespace
