/*
 * Checks the punch, a swing around the current value that dies away and ends where it began. Swing
 * gives the offset as a fraction of the punch size for a progress from 0 to 1, and the first tests
 * sample it directly. The last test plays a whole punch through a Runtime and watches the highest
 * and lowest value reached.
 */
#include "engine/tween/PunchTween.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using Engine::PunchTween;

namespace {

// Counts how often the swing crosses zero. Exact zeros are skipped and the last non-zero sample is
// kept, so a curve that only touches zero, or rests there with elasticity 0, adds nothing.
int SignChanges(int vibrato, float elasticity) {
    int changes = 0;
    float last = 0.0f;
    for (int i = 1; i < 1000; ++i) {
        const float s = PunchTween<float>::Swing(i / 1000.0f, vibrato, elasticity);
        if (s != 0.0f && last != 0.0f && (s < 0.0f) != (last < 0.0f)) ++changes;
        if (s != 0.0f) last = s;
    }
    return changes;
}

TEST(PunchTween, SwingStartsAndEndsAtRestAndShrinks) {
    for (int vibrato : {0, 2, 10}) {
        EXPECT_FLOAT_EQ(PunchTween<float>::Swing(0.0f, vibrato, 1.0f), 0.0f);
        EXPECT_FLOAT_EQ(PunchTween<float>::Swing(1.0f, vibrato, 1.0f), 0.0f);
        float peak = 0.0f;
        for (int i = 1; i < 1000; ++i) peak = std::max(peak, std::abs(PunchTween<float>::Swing(i / 1000.0f, vibrato, 1.0f)));
        EXPECT_GT(peak, 0.5f) << vibrato;
        EXPECT_LE(peak, 1.0f) << vibrato;
    }
    // The envelope shrinks: a late swing is smaller than the first.
    EXPECT_LT(std::abs(PunchTween<float>::Swing(0.9f, 2, 1.0f)), PunchTween<float>::Swing(0.1f, 2, 1.0f));
}

TEST(PunchTween, VibratoCountsSwingsAndElasticityScalesTheWayBack) {
    EXPECT_EQ(SignChanges(0, 1.0f), 0);
    // Each unit of vibrato adds one swing back and one forth, so 2 gives four crossings between
    // five half swings.
    EXPECT_EQ(SignChanges(2, 1.0f), 4);
    EXPECT_EQ(SignChanges(10, 1.0f), 20);
    EXPECT_EQ(SignChanges(2, 0.0f), 0);  // never past the start
    for (int i = 1; i < 100; ++i) EXPECT_GE(PunchTween<float>::Swing(i / 100.0f, 3, 0.0f), 0.0f);
    const float full = PunchTween<float>::Swing(0.3f, 2, 1.0f);  // in the first swing back
    ASSERT_LT(full, 0.0f);
    EXPECT_FLOAT_EQ(PunchTween<float>::Swing(0.3f, 2, 0.5f), full * 0.5f);
}

TEST(PunchTween, PunchesAroundTheCurrentValueAndReturnsExactly) {
    Engine::Runtime runtime;
    float scale = 1.0f;
    bool completed = false;
    auto punch = runtime.GetTweens().Punch<float>([&] { return scale; }, [&](float v) { scale = v; }, 0.25f, 0.5f, 2, 1.0f);
    punch->OnComplete([&] { completed = true; });
    float highest = scale, lowest = scale;
    // Thirty frames of 1/60 s cover the 0.5 s duration. The value may reach at most 1 + 0.25, and
    // with full elasticity it must also dip below 1 on the way back.
    for (int i = 0; i < 30; ++i) {
        runtime.Tick(1.0f / 60.0f);
        highest = std::max(highest, scale);
        lowest = std::min(lowest, scale);
    }
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_GT(highest, 1.15f);
    EXPECT_LE(highest, 1.25f);
    EXPECT_LT(lowest, 0.95f);
}

}  // namespace
