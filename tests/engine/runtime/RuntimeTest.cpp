#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/support/CallLog.h"
#include "engine/time/ManualClock.h"

using Engine::GameObject;
using Engine::Runtime;
using EngineTest::Calls;
using EngineTest::Recorder;

namespace {

TEST(Runtime, NewestIsCurrentAndThePreviousComesBack) {
    EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
    EXPECT_THROW(Runtime::Current(), Engine::InvalidOperationException);
    {
        Runtime outer;
        EXPECT_EQ(&Runtime::Current(), &outer);
        {
            Runtime inner;
            EXPECT_EQ(&Runtime::Current(), &inner);
            EXPECT_EQ(&GameObject::Create("X")->GetRuntime(), &inner);
        }
        EXPECT_EQ(&Runtime::Current(), &outer);
        EXPECT_EQ(outer.GetScene().RootCount(), 0u);
    }
    EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
}

TEST(Runtime, RuntimesMayEndInAnyOrder) {
    auto first = std::make_unique<Runtime>();
    auto second = std::make_unique<Runtime>();
    // Ending the older runtime first must leave the newer one current, so simply restoring the
    // predecessor on exit is not enough.
    first.reset();
    EXPECT_EQ(&Runtime::Current(), second.get());
    second.reset();
    EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
}

TEST(Runtime, FrameRunsPostedWorkStartUpdateLateUpdateThenDestruction) {
    Calls calls;
    Runtime runtime;
    auto* go = GameObject::Create("A");
    auto* rec = go->AddComponent<Recorder>(calls, "a");
    auto* other = GameObject::Create("B")->AddComponent<Recorder>(calls, "b");
    rec->onUpdate = [&] { go->Destroy(); };
    runtime.GetTweens().DelayedCall(0.0f, [&] { calls.push_back("tween"); });
    runtime.GetDispatcher().Post([&] { calls.push_back("posted"); });
    (void)other;
    calls.clear();
    runtime.Tick(0.1f);
    // A is destroyed in its Update, so it gets no LateUpdate; it is freed last.
    EXPECT_EQ(calls, (Calls{"posted", "a.Start", "b.Start", "a.Update", "b.Update", "tween", "b.LateUpdate", "a.OnDisable",
                            "a.OnDestroy"}));
}

TEST(Runtime, FrameTimesFollowTheScaleButUnscaledOnesDoNot) {
    Runtime runtime;
    Engine::Time& time = runtime.GetTime();
    runtime.Tick(0.25f);
    time.SetTimeScale(0.5f);
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.5f);
    // Scaled time is 0.25 at scale 1 plus 0.5 * 0.5 at half scale, 0.5 in all; unscaled time is
    // 0.25 + 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(time.TimeSinceStartup(), 0.5);
    EXPECT_DOUBLE_EQ(time.UnscaledTimeSinceStartup(), 0.75);
    EXPECT_EQ(time.FrameCount(), 2);
    runtime.GetManualClock()->Advance(2.0);  // real time moves between frames too
    // Ticks with an explicit step move real time as well: 0.75 + 2.0 = 2.75.
    EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 2.75);
    EXPECT_THROW(time.SetTimeScale(-1.0f), Engine::ArgumentOutOfRangeException);
}

TEST(Runtime, ClockDrivenFrameIsCappedSoAStallDoesNotJumpAhead) {
    Runtime runtime;
    runtime.GetManualClock()->Advance(0.05);
    runtime.Tick();
    EXPECT_FLOAT_EQ(runtime.GetTime().DeltaTime(), 0.05f);
    runtime.GetManualClock()->Advance(10.0);
    runtime.Tick();
    // The 10 s stall counts in full for real time, 0.05 + 10 = 10.05, but the frame sees no more
    // than the maximum step.
    EXPECT_FLOAT_EQ(runtime.GetTime().UnscaledDeltaTime(), runtime.MaximumDeltaTime());
    EXPECT_DOUBLE_EQ(runtime.GetTime().RealtimeSinceStartup(), 10.05);
}

TEST(Runtime, BadFrameTimesAreRefused) {
    Runtime runtime;
    for (float bad : {-0.1f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(runtime.Tick(bad), Engine::ArgumentOutOfRangeException) << bad;
    EXPECT_THROW(runtime.SetMaximumDeltaTime(0.0f), Engine::ArgumentOutOfRangeException);
    // A refused step must throw before the frame is counted.
    EXPECT_EQ(runtime.GetTime().FrameCount(), 0);
}

TEST(Runtime, SeedMakesTheSharedRandomRepeatable) {
    int first[5], second[5];
    {
        Runtime runtime(nullptr, 1234);
        for (int& v : first) v = runtime.GetRandom().Range(0, 1000);
    }
    {
        // A fresh runtime with the same seed starts the sequence again, so the five draws match
        // the first block's.
        Runtime runtime(nullptr, 1234);
        for (int& v : second) v = runtime.GetRandom().Range(0, 1000);
    }
    EXPECT_TRUE(std::equal(std::begin(first), std::end(first), std::begin(second)));
}

}  // namespace
