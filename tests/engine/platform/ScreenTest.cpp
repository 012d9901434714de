/*
 * Checks the shared Screen facts: defaults, safe area, orientation and the refusal of impossible
 * values. Each test holds a ScreenReset, because whatever Set stores would otherwise reach the
 * next test.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace {

struct ScreenReset {
    ~ScreenReset() { Engine::Screen::Reset(); }
};

TEST(Screen, DefaultsToAPortraitPhoneWithoutInsets) {
    ScreenReset reset;
    Engine::Screen::Reset();
    EXPECT_EQ(Engine::Screen::Width(), 412);
    EXPECT_EQ(Engine::Screen::Height(), 860);
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 412, 860}));
}

TEST(Screen, SafeAreaIsMeasuredFromTheBottomLeft) {
    ScreenReset reset;
    Engine::Screen::Set(1080, 2340, 2.625f, {10, 120, 20, 60});
    // Insets come as left, top, right, bottom. The width is 1080 - 10 - 20 = 1050, the height 2340
    // - 120 - 60 = 2160, and y starts at the bottom inset, 60.
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{10, 60, 1050, 2160}));
    EXPECT_NEAR(Engine::Screen::SizeInUnits().x, 1080 / 2.625f, 1e-3f);
    Engine::Screen::Set(2340, 1080, 2.625f);
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::Landscape);
}

TEST(Screen, RefusesImpossibleFactsAndKeepsTheOldOnes) {
    ScreenReset reset;
    Engine::Screen::Set(400, 800, 2, {0, 50, 0, 30});
    EXPECT_THROW(Engine::Screen::Set(-1, 800, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Engine::Screen::Set(400, 800, 0), Engine::ArgumentOutOfRangeException);
    // 500 + 300 uses up the whole height of 800, and leaving nothing is already refused.
    EXPECT_THROW(Engine::Screen::Set(400, 800, 1, {0, 500, 0, 300}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Engine::Screen::SetInsets({-1, 0, 0, 0}), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Engine::Screen::Width(), 400);
    EXPECT_FLOAT_EQ(Engine::Screen::Density(), 2);
    EXPECT_EQ(Engine::Screen::Insets(), (Engine::SafeAreaInsets{0, 50, 0, 30}));
}

TEST(Screen, ZeroSizedScreenHasAnEmptySafeArea) {
    ScreenReset reset;
    // The top inset exceeds the height of 0, yet this is accepted and the area comes out empty,
    // not negative.
    Engine::Screen::Set(0, 0, 1, {0, 10, 0, 0});
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 0, 0}));
}

}  // namespace
