#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Ease;
using Engine::Easing;

namespace {

constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
                         Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
                         Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
                         Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
                         Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
                         Ease::InOutBounce};

TEST(Easing, EveryCurveRunsFromZeroToOneAndClampsOutside) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 2.0f), 1.0f);
        // NaN counts as the start, so a bad progress value does not spread into the animated
        // value.
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, std::nanf("")), 0.0f);
        // Continuous at the ends: no curve jumps right after the start or before the end.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-4f), 0.0f, 0.02f);
        // The tolerance has to allow for the circular curves, which are steepest here: InCirc is
        // still sqrt(0.0002), about 0.014, short of 1.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

TEST(Easing, KnownValuesOfTheCurvesTheGameUses) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutCubic, 0.25f, 1.0f - 0.75f * 0.75f * 0.75f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1.0f - std::cos(3.14159265f / 4.0f)) / 2.0f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    // The expected values follow from the formulas. OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::Name(c.ease) << " at " << c.t;
}

TEST(Easing, OutCurvesLeadAndInCurvesLag) {
    for (auto [in, out] : {std::pair{Ease::InCubic, Ease::OutCubic}, std::pair{Ease::InQuart, Ease::OutQuart},
                           std::pair{Ease::InSine, Ease::OutSine}})
        for (float t : {0.1f, 0.5f, 0.9f}) {
            // For the cubic pair at 0.1, In gives 0.001 and Out gives 1 - 0.9^3 = 0.271, on either
            // side of 0.1.
            EXPECT_LT(Easing::Evaluate(in, t), t);
            EXPECT_GT(Easing::Evaluate(out, t), t);
            // Mirror images of each other.
            EXPECT_NEAR(Easing::Evaluate(out, t), 1.0f - Easing::Evaluate(in, 1.0f - t), 1e-5f);
        }
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // the overshoot
}

}  // namespace
