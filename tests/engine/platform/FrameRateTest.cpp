#include "engine/platform/FrameRate.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace {

using Engine::FrameRate;

struct FrameRateReset {
    ~FrameRateReset() { FrameRate::SetTarget(FrameRate::PlatformDefault); }
};

TEST(FrameRate, TargetIsKeptAndTheDefaultMeansSixty) {
    FrameRateReset reset;
    EXPECT_EQ(FrameRate::Effective(), 60);
    FrameRate::SetTarget(30);
    EXPECT_EQ(FrameRate::Target(), 30);
    EXPECT_EQ(FrameRate::Effective(), 30);
    FrameRate::SetTarget(FrameRate::PlatformDefault);
    EXPECT_EQ(FrameRate::Effective(), 60);
}

TEST(FrameRate, RefusesRatesTheLoopCannotUseAndKeepsTheOldOne) {
    FrameRateReset reset;
    FrameRate::SetTarget(60);
    for (int bad : {0, -2, 1001}) EXPECT_THROW(FrameRate::SetTarget(bad), Engine::ArgumentOutOfRangeException) << bad;
    EXPECT_EQ(FrameRate::Target(), 60);
}

}  // namespace
