#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exceptions.h"

using Engine::Vector2;
using Engine::UI::CanvasScaler;

namespace {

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
    EXPECT_NEAR(scaler.ComputeScaleFactor(GetParam().screen), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(CanvasScaler, CanvasScalerFactor,
                         ::testing::Values(ScaleCase{{800, 800}, 0.0f, 2.0f},            // width
                                           ScaleCase{{800, 800}, 1.0f, 1.0f},            // height
                                           ScaleCase{{800, 800}, 0.5f, std::sqrt(2.0f)},  // between
                                           ScaleCase{{1080, 2340}, 0.0f, 2.7f},
                                           ScaleCase{{800, 800}, 7.0f, 1.0f},            // clamped to 1
                                           ScaleCase{{0, 800}, 0.0f, 1.0f}));            // no screen yet

TEST(CanvasScaler, ConstantPixelSizeIgnoresTheScreenAndBadValuesAreRefused) {
    CanvasScaler scaler;
    scaler.SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetConstantScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({3000, 100}), 1.5f);
    EXPECT_THROW(scaler.SetConstantScaleFactor(0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(scaler.SetReferenceResolution({0, 800}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(scaler.SetReferenceResolution({400, NAN}), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(scaler.ReferenceResolution(), (Vector2{412, 860}));
}

}  // namespace
