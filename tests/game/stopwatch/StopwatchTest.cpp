#include "game/stopwatch/Stopwatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

namespace {

// The suite is named after the class; the class goes by Clock here.
using Clock = Game::Stopwatch;

// The float sum the clock makes: start plus count steps of interval, added one by one.
float Sum(float start, int count, float interval = 0.1f) {
    float time = start;
    for (int i = 0; i < count; ++i) time += interval;
    return time;
}

class Stopwatch : public ::testing::Test {
protected:
    void Listen(Clock& clock) {
        clock.timeChanged.Add([this](float seconds) { reports.push_back(seconds); });
    }
    // Frames of 0.05 s: a tick every second frame.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Tick(0.05f);
    }

    Engine::Runtime runtime;
    std::vector<float> reports;
};

TEST_F(Stopwatch, RunningClockTicksAndReportsAboutOnceASecond) {
    Clock clock(12.0f, 0.1f);
    Listen(clock);
    clock.Start();

    Run(41);  // 2.05 s of engine time: 20 ticks

    EXPECT_EQ(clock.Time(), Sum(12.0f, 20));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], Sum(12.0f, 10));
    EXPECT_EQ(reports[1], Sum(12.0f, 20));
    EXPECT_TRUE(clock.IsRunning());
}

TEST_F(Stopwatch, ReportsFollowTheFloatSumNotTheWholeSeconds) {
    // From 0 the sum of 0.1 steps falls just short of 3.0 after 30 ticks, so the third
    // report comes one tick later.
    Clock clock;
    Listen(clock);
    clock.Start();

    for (int i = 0; i < 31; ++i) runtime.Tick(0.1f);

    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], Sum(0.0f, 10));
    EXPECT_EQ(reports[1], Sum(0.0f, 20));
    EXPECT_EQ(reports[2], Sum(0.0f, 31));
}

TEST_F(Stopwatch, OneLongFrameRunsEveryTickItCovers) {
    Clock clock;
    Listen(clock);
    clock.Start();

    runtime.Tick(0.3f);

    EXPECT_EQ(clock.Time(), Sum(0.0f, 3));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Stopwatch, PauseReportsOnceAndHoldsTheTime) {
    Clock clock(5.0f, 0.1f);
    Listen(clock);
    clock.Start();
    Run(6);  // 3 ticks, no report yet

    clock.Pause();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], Sum(5.0f, 3));

    Run(40);
    clock.Pause();  // already paused: no second report
    EXPECT_EQ(clock.Time(), Sum(5.0f, 3));
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(clock.IsRunning());
}

TEST_F(Stopwatch, ResumingCountsAFullSecondFromTheResume) {
    Clock clock;
    Listen(clock);
    clock.Start();
    Run(10);  // 5 ticks
    clock.Pause();
    reports.clear();

    clock.Start();
    Run(18);  // 9 more ticks: less than a second since the resume
    EXPECT_TRUE(reports.empty());
    Run(2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], Sum(0.0f, 15));
}

// The window loop sleeps until the runtime wants a frame. Run that way, the clock wakes
// it only for its reports, and its time and reports are those of a frame per tick,
// through a pause, a resume half-way into a tick and a hint's penalty.
TEST_F(Stopwatch, WakesTheEngineOnlyToReportAndCountsAsEveryTickWould) {
    struct Run {
        std::vector<float> reports;
        float time = 0.0f;
        int frames = 0;
    };
    auto play = [](bool onDemand) {
        Engine::Runtime runtime;
        Run run;
        Clock clock(3.0f, 0.1f);
        clock.timeChanged.Add([&run](float seconds) { run.reports.push_back(seconds); });
        double now = 0.0;
        auto until = [&](double end) {
            while (now < end - 1e-9) {
                const double wait = onDemand ? runtime.SecondsUntilNextFrame() : 0.05;
                const double step = std::min(wait > 0 ? wait : 0.05, end - now);
                runtime.Tick(static_cast<float>(step));
                now += step;
                ++run.frames;
            }
        };
        clock.Start();
        until(4.32);
        clock.Pause();
        until(6.0);
        clock.Start();
        until(8.55);
        clock.SetTime(clock.Time() + 20.0f);
        until(12.0);
        run.time = clock.Time();
        return run;
    };
    const Run everyFrame = play(false);
    const Run onDemand = play(true);
    EXPECT_EQ(onDemand.reports, everyFrame.reports);
    EXPECT_EQ(onDemand.time, everyFrame.time);
    ASSERT_GE(everyFrame.reports.size(), 9u);
    // One frame per report, and at most one more at each change of pace (start, pause,
    // resume, the penalty, the end of each stretch) for the time left over.
    EXPECT_LE(onDemand.frames, static_cast<int>(everyFrame.reports.size()) + 8);
}

TEST_F(Stopwatch, StopReportsOnceAndStartDoesNotCountAgain) {
    Clock clock(30.0f, 0.1f);
    Listen(clock);
    clock.Start();
    Run(4);

    clock.Stop();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], Sum(30.0f, 2));
    EXPECT_TRUE(clock.IsStopped());

    clock.Start();
    clock.Pause();  // a stopped timer is not paused again
    Run(40);
    EXPECT_EQ(clock.Time(), Sum(30.0f, 2));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Stopwatch, ClockNeverStartedReportsWrittenTimeAndStandsStill) {
    Clock clock;
    Listen(clock);

    clock.SetTime(42.5f);
    Run(40);
    clock.Pause();
    clock.Stop();

    EXPECT_EQ(reports, std::vector<float>{42.5f});
    EXPECT_EQ(clock.Time(), 42.5f);
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_FALSE(clock.IsStopped());
}

TEST_F(Stopwatch, WritingTheTimeWhileRunningGainsOneTick) {
    Clock clock(10.0f, 0.1f);
    Listen(clock);
    clock.Start();

    clock.SetTime(clock.Time() + 15.0f);  // a hint's penalty

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], 25.0f + 0.1f);
    EXPECT_EQ(clock.Time(), 25.0f + 0.1f);
}

TEST_F(Stopwatch, WritingTheTimeWhilePausedReportsItUnchanged) {
    Clock clock;
    Listen(clock);
    clock.Start();
    clock.Pause();
    reports.clear();

    clock.SetTime(7.0f);

    EXPECT_EQ(reports, std::vector<float>{7.0f});
}

TEST_F(Stopwatch, StandsStillWhileTheGameTimeIsFrozen) {
    Clock clock;
    clock.Start();
    runtime.GetTime().SetTimeScale(0.0f);
    Run(40);
    EXPECT_EQ(clock.Time(), 0.0f);

    runtime.GetTime().SetTimeScale(1.0f);
    Run(2);
    EXPECT_EQ(clock.Time(), 0.1f);
}

TEST_F(Stopwatch, DisposeDropsListenersAndKeepsTheTime) {
    Clock clock;
    clock.Start();
    Run(6);
    Listen(clock);

    clock.Dispose();
    const float kept = clock.Time();
    EXPECT_EQ(reports, std::vector<float>{kept});  // the kill reports once
    reports.clear();

    clock.Start();
    Run(40);
    clock.SetTime(kept);
    EXPECT_EQ(clock.Time(), kept);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(clock.IsDisposed());
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_EQ(runtime.GetTweens().ActiveCount(), 0u);
}

TEST_F(Stopwatch, ClockDestroyedWhileRunningLeavesNoTimerBehind) {
    int heard = 0;
    {
        auto clock = std::make_unique<Clock>();
        clock->timeChanged.Add([&heard](float) { ++heard; });
        clock->Start();
        Run(4);
    }
    Run(60);  // a timer still calling into the freed clock would be caught by the sanitizer
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(runtime.GetTweens().ActiveCount(), 0u);
}

TEST_F(Stopwatch, ClockOutlivingItsRuntimeCanStillBeDriven) {
    auto inner = std::make_unique<Engine::Runtime>();
    Clock clock;
    clock.Start();
    inner->Tick(0.1f);
    inner.reset();  // its tweens are killed quietly

    clock.Start();
    clock.Stop();
    clock.Dispose();
    EXPECT_EQ(clock.Time(), 0.1f);
}

TEST_F(Stopwatch, RejectsTickIntervalsThatCannotCount) {
    for (float interval : {0.0f, -0.1f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        try {
            Clock clock(0.0f, interval);
            ADD_FAILURE() << "accepted " << interval;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "tickInterval");
        }
    }
    EXPECT_THROW(Clock(std::numeric_limits<float>::quiet_NaN(), 0.1f), Engine::ArgumentOutOfRangeException);
}

TEST_F(Stopwatch, StartsAtZeroWithATenthOfASecondTick) {
    const Clock clock;
    EXPECT_EQ(clock.Time(), 0.0f);
    EXPECT_EQ(clock.TickInterval(), 0.1f);
}

}  // namespace
