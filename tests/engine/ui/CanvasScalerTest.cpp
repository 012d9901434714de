#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exceptions.h"

using Engine::Vector2;
using Engine::UI::CanvasScaler;

namespace {

// A match of 0 follows the width and 1 follows the height; expected is the resulting scale factor.
struct ScaleCase {
    Vector2 screen;
    float match;
    float expected;
};

class CanvasScalerFactor : public ::testing::TestWithParam<ScaleCase> {};

// Reference 400 x 800: the factor follows the width, the height, or their geometric mean.
TEST_P(CanvasScalerFactor, BlendsWidthAndHeightRatiosGeometrically) {
    CanvasScaler scaler;
    scaler.SetReferenceResolution({400, 800});
    scaler.SetMatchWidthOrHeight(GetParam().match);
    // On 800 x 800 the ratios are 800 / 400 = 2 and 800 / 800 = 1, so a match of 0.5 gives the
    // square root of 2 * 1, about 1.414. An arithmetic mean would give 1.5.
    EXPECT_NEAR(scaler.ComputeScaleFactor(GetParam().screen), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(CanvasScaler, CanvasScalerFactor,
                         ::testing::Values(ScaleCase{{800, 800}, 0.0f, 2.0f},             // width
                                           ScaleCase{{800, 800}, 1.0f, 1.0f},             // height
                                           ScaleCase{{800, 800}, 0.5f, std::sqrt(2.0f)},  // between
                                           ScaleCase{{1080, 2340}, 0.0f, 2.7f},
                                           ScaleCase{{800, 800}, 7.0f, 1.0f},  // clamped to 1
                                           ScaleCase{{0, 800}, 0.0f, 1.0f}));  // no screen yet

TEST(CanvasScaler, ConstantPixelSizeIgnoresTheScreenAndBadValuesAreRefused) {
    CanvasScaler scaler;
    scaler.SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetConstantScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({3000, 100}), 1.5f);
    EXPECT_THROW(scaler.SetConstantScaleFactor(0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(scaler.SetReferenceResolution({0, 800}), Engine::ArgumentOutOfRangeException);
    // NaN compares false with any number, so a plain test for values at or below zero would let it
    // through; it has to be refused too.
    EXPECT_THROW(scaler.SetReferenceResolution({400, NAN}), Engine::ArgumentOutOfRangeException);
    // The refused calls left the default resolution in place, so a bad pair is not stored even in
    // part.
    EXPECT_EQ(scaler.ReferenceResolution(), (Vector2{412, 860}));
}

// The limits are multiplied by density, so the same screen can be clamped at one density and left
// alone at another.
struct LimitCase {
    Vector2 screen;
    float density;
    float expected;
};

class CanvasScalerExpand : public ::testing::TestWithParam<LimitCase> {};

// Reference 400 x 800, the smaller ratio, kept within 0.8 to 1.5 pixels per unit of density.
TEST_P(CanvasScalerExpand, FitsTheWholeReferenceWithinTheLimits) {
    CanvasScaler scaler;
    scaler.SetReferenceResolution({400, 800});
    scaler.SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler.SetScaleLimits(0.8f, 1.5f);
    // For 2560 x 1440 at density 2 the ratios are 6.4 and 1.8, and the limits become 1.6 and 3, so
    // 1.8 stands. For 640 x 1136 at density 2 the smaller ratio is 1.42, which is raised to 1.6.
    EXPECT_NEAR(scaler.ComputeScaleFactor(GetParam().screen, GetParam().density), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(CanvasScaler, CanvasScalerExpand,
                         ::testing::Values(LimitCase{{412, 860}, 1, 1.03f},  // the default phone: width decides
                                           LimitCase{{1280, 800}, 1, 1.0f},  // landscape: height decides
                                           LimitCase{{1920, 1080}, 1, 1.35f},
                                           LimitCase{{2560, 1440}, 2, 1.8f},  // density 2: 1280 x 720 units
                                           LimitCase{{3840, 2160}, 1, 1.5f},  // the ceiling
                                           LimitCase{{320, 568}, 1, 0.8f},    // the floor
                                           LimitCase{{640, 1136}, 2, 1.6f},   // the floor follows the density
                                           LimitCase{{1080, 2340}, 2.625f, 2.7f}));

TEST(CanvasScaler, ScaleLimitsMustBeOrderedAndPositive) {
    CanvasScaler scaler;
    EXPECT_THROW(scaler.SetScaleLimits(0, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(scaler.SetScaleLimits(2, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(scaler.SetScaleLimits(NAN, 1), Engine::ArgumentOutOfRangeException);
    // An infinite maximum is accepted and means no ceiling. Both ratios of a 100 x 100 screen to
    // the default reference are below 1, so the floor decides the result.
    scaler.SetScaleLimits(1, INFINITY);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({100, 100}), 1.0f);
}

}  // namespace
