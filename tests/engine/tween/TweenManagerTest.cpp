#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/Runtime.h"

using Engine::Ease;

namespace {

class TweenManagerPlay : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::TweenManager& tweens = runtime.GetTweens();
};

TEST_F(TweenManagerPlay, StartsWithRoomForOneHundredTweensAndFiftySequencesAndGrows) {
    EXPECT_EQ(tweens.TweenCapacity(), 100u);
    EXPECT_EQ(tweens.SequenceCapacity(), 50u);
    std::vector<float> values(250, 0.0f);
    // The tweens keep references to the vector's elements, so values must not grow or move while
    // they run.
    for (float& v : values) tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f);
    int calls = 0;
    for (int i = 0; i < 120; ++i) tweens.DelayedCall(0.25f, [&] { ++calls; });
    EXPECT_GE(tweens.TweenCapacity(), 250u);
    EXPECT_GE(tweens.SequenceCapacity(), 120u);
    // Sequences count here as well: 250 tweens plus 120 delayed calls, each of which is a
    // sequence.
    EXPECT_EQ(tweens.ActiveCount(), 370u);
    EXPECT_EQ(tweens.ActiveSequenceCount(), 120u);
    runtime.Tick(0.5f);
    EXPECT_EQ(calls, 120);
    for (float v : values) ASSERT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerPlay, DelayedCallRunsOnRealTimeUnlessAskedForGameTime) {
    int real = 0, game = 0;
    tweens.DelayedCall(1.6f, [&] { ++real; });
    tweens.DelayedCall(
        1.6f, [&] { ++game; }, false);
    runtime.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 17; ++i) runtime.Tick(0.1f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
}

TEST_F(TweenManagerPlay, RepeatingTimerTicksEveryIntervalUntilKilled) {
    int ticks = 0;
    auto timer = tweens.RepeatingTimer(0.1f, [&] { ++ticks; });
    for (int i = 0; i < 10; ++i) runtime.Tick(0.05f);
    EXPECT_EQ(ticks, 5);
    // The frame runs from 0.5 s to 0.75 s and crosses the ticks at 0.6 and 0.7.
    runtime.Tick(0.25f);  // one long frame still gets every tick
    EXPECT_EQ(ticks, 7);
    timer->Kill();
    runtime.Tick(1.0f);
    EXPECT_EQ(ticks, 7);
}

// A long frame (a stall) spans several ticks; a tick that pauses its own timer must stop
// the rest of that frame's ticks, and Play goes on from the next round.
TEST_F(TweenManagerPlay, TimerPausedByItsOwnTickStopsWithinTheFrame) {
    int ticks = 0;
    // Declared before it is assigned because the tick refers to it. No tick runs until the first
    // frame, when it is set.
    Engine::SequencePtr timer;
    timer = tweens.RepeatingTimer(0.1f, [&] {
        if (++ticks == 1) timer->Pause();
    });
    runtime.Tick(0.3f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->IsPlaying());
    runtime.Tick(0.3f);
    EXPECT_EQ(ticks, 1);
    timer->Play();
    // The 0.2 s left over from the long frame is dropped, not made up: one more interval gives one
    // tick, where keeping it would give three.
    runtime.Tick(0.1f);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TweenManagerPlay, TweensMadeByACallbackStartOnTheNextFrame) {
    float value = 0.0f;
    tweens.DelayedCall(
        0.0f, [&] { tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear); });
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenManagerPlay, KillAllStopsEveryTweenOptionallyCompletingThem) {
    float a = 0.0f, b = 0.0f;
    int completions = 0;
    tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)->OnComplete([&] { ++completions; });
    tweens.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)->OnComplete([&] { ++completions; });
    runtime.Tick(0.25f);
    EXPECT_EQ(tweens.KillAll(true), 2u);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(completions, 2);
    tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 0.0f, 1.0f)->OnComplete([&] { ++completions; });
    EXPECT_EQ(tweens.KillAll(), 1u);
    // Without the flag the tween is dropped with no completion, so the count stays at 2.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerPlay, TweensStillHeldAfterShutDownAreDead) {
    Engine::TweenPtr survivor;
    bool killed = false;
    {
        Engine::Runtime inner;
        survivor = inner.GetTweens().DelayedCall(1.0f, [] {});
        // The flag lives outside the inner scope, since the held tween and its callback outlive
        // the runtime.
        survivor->OnKill([&] { killed = true; });
    }
    EXPECT_FALSE(survivor->IsActive());
    EXPECT_FALSE(killed);  // shut-down calls nothing back
}

// A clock built the way the game's play-time stopwatch is: a sequence that waits one tick
// and then ticks, looping without end, with the tick also run on completion, pause and
// kill, so that pausing or stopping reports the time once.
class StopwatchLike {
public:
    StopwatchLike(Engine::TweenManager& tweens, float initial, float tick)
        : _tweens(tweens), _tickInterval(tick), _time(initial) {}

    Engine::Event<float> timeChanged;
    float Time() const { return _time; }
    int ticks = 0;

    void Start() {
        // Counting restarts here on every start, so after a pause the next report comes a full
        // second later and not at the next whole second.
        _lastNotifiedTime = _time;
        if (_tween) {
            // The tween is kept after Stop as well, so a killed stopwatch ends up here and is not
            // given a new sequence.
            _tween->Play();
            return;
        }
        auto sequence = _tweens.CreateSequence();
        sequence->AppendInterval(_tickInterval).AppendCallback([this] { OnTick(); });
        sequence->SetLoops(-1);
        sequence->OnComplete([this] { OnTick(); }).OnPause([this] { OnTick(); }).OnKill([this] { OnTick(); });
        _tween = sequence;
    }
    void Pause() {
        if (_tween) _tween->Pause();
    }
    void Stop() {
        if (_tween) _tween->Kill();
    }

private:
    void OnTick() {
        // The same function serves ticks and stops and tells them apart by the timer's state. This
        // relies on the manager changing that state before it calls OnPause or OnKill; otherwise a
        // stop would add a tick that never passed.
        if (_tween && _tween->IsActive() && _tween->IsPlaying()) {
            ++ticks;
            _time += _tickInterval;
            // Measured from the last report, not from whole seconds: started at 12.3, the next
            // report comes at about 13.3.
            if (_time - _lastNotifiedTime >= 1.0f) {
                _lastNotifiedTime = _time;
                timeChanged.Raise(_time);
            }
        } else {
            timeChanged.Raise(_time);
        }
    }

    Engine::TweenManager& _tweens;
    float _tickInterval;
    float _time;
    float _lastNotifiedTime = 0.0f;
    Engine::TweenPtr _tween;
};

class RepeatingTimerAsStopwatch : public TweenManagerPlay {
protected:
    StopwatchLike clock{tweens, 12.0f, 0.1f};
    std::vector<float> reports;
    void SetUp() override {
        clock.timeChanged.Add([this](float t) { reports.push_back(t); });
    }
    void Run(float seconds, float frame = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame) runtime.Tick(frame);
    }
};

TEST_F(RepeatingTimerAsStopwatch, ReportsAboutOncePerSecondWhileRunning) {
    clock.Start();
    // Half an interval more than 2 s, so rounding cannot lose the twentieth tick. The tenth and
    // twentieth ticks each report.
    Run(2.05f);
    EXPECT_EQ(clock.ticks, 20);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[0], 13.0f, 1e-4f);
    EXPECT_NEAR(reports[1], 14.0f, 1e-4f);
}

TEST_F(RepeatingTimerAsStopwatch, PauseReportsOnceAndHoldsTheTime) {
    clock.Start();
    Run(0.3f);
    clock.Pause();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0], 12.3f, 1e-4f);
    Run(5.0f);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_NEAR(clock.Time(), 12.3f, 1e-4f);
    clock.Start();  // resumes the same timer
    // Ten more ticks join the first three, and the report at 13.3 joins the one made by the pause.
    Run(1.0f);
    EXPECT_EQ(clock.ticks, 13);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(RepeatingTimerAsStopwatch, StopReportsOnceWithoutCompletingAndCannotRestart) {
    clock.Start();
    Run(0.5f);
    clock.Stop();
    ASSERT_EQ(reports.size(), 1u);  // the kill, not a completion as well
    EXPECT_NEAR(reports[0], 12.5f, 1e-4f);
    // Playing a killed tween does nothing, so the ticks and reports stay as they were.
    clock.Start();
    Run(2.0f);
    EXPECT_EQ(clock.ticks, 5);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace

namespace {

// How long the window loop may sleep: 0 while something animates, the rest of a wait.
TEST(TweenManagerWait, NextEventIsTheRestOfTheNearestWait) {
    constexpr double Never = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(Engine::TweenManager&, float&)> make;
        float played;  // seconds ticked after making it
        double expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Engine::TweenManager&, float&) {}, 0.3f, Never},
        {"a delayed call", [](Engine::TweenManager& t, float&) { t.DelayedCall(1.5f, [] {}); }, 0.5f, 1.0},
        {"a timer between rounds", [](Engine::TweenManager& t, float&) { t.RepeatingTimer(0.4f, [] {}); }, 0.5f, 0.3},
        {"a value tween",
         [](Engine::TweenManager& t, float& v) { t.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f); }, 0.5f,
         0.0},
        {"a tween in its delay",
         [](Engine::TweenManager& t, float& v) {
             t.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)->SetDelay(0.75f);
         },
         0.25f, 0.5},
        {"a sequence waiting for its tween",
         [](Engine::TweenManager& t, float& v) {
             t.CreateSequence()->AppendInterval(1.0f).Append(
                 t.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f));
         },
         0.25f, 0.75},
        {"a sequence playing its tween",
         [](Engine::TweenManager& t, float& v) {
             t.CreateSequence()->AppendInterval(1.0f).Append(
                 t.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f));
         },
         1.25f, 0.0},
        {"a paused timer", [](Engine::TweenManager& t, float&) { t.RepeatingTimer(0.4f, [] {})->Pause(); }, 0.1f, Never},
        // Rounds 2 and 3 end 0.3 and 0.7 s on; the wake is for the fourth's end.
        {"a timer quiet until its fourth round",
         [](Engine::TweenManager& t, float&) { t.RepeatingTimer(0.4f, [] {})->SetQuietUntilLoop(4); }, 0.5f, 1.1},
        {"a timer quiet until a round already passed",
         [](Engine::TweenManager& t, float&) { t.RepeatingTimer(0.4f, [] {})->SetQuietUntilLoop(1); }, 0.5f, 0.3},
        // A round of its own (SetLoops(3)) does not repeat for ever: it wakes as usual.
        {"a counted timer asked to be quiet",
         [](Engine::TweenManager& t, float&) { t.CreateSequence()->AppendInterval(0.4f).SetLoops(3).SetQuietUntilLoop(3); }, 0.5f,
         0.3},
        {"an eased sequence",
         [](Engine::TweenManager& t, float&) { t.CreateSequence()->AppendInterval(1.0f).SetEase(Ease::OutQuad); }, 0.1f, 0.0},
    };
    for (const Case& c : cases) {
        Engine::Runtime runtime;
        float value = 0;
        c.make(runtime.GetTweens(), value);
        runtime.Tick(0.0f);
        runtime.Tick(c.played);
        const double wait = runtime.GetTweens().SecondsUntilNextEvent(1.0f);
        if (std::isinf(c.expected)) EXPECT_EQ(wait, c.expected) << c.what;
        else EXPECT_NEAR(wait, c.expected, 1e-4) << c.what;
    }

    // The quiet rounds still run, each callback in turn, in the frame that catches up.
    {
        Engine::Runtime runtime;
        std::vector<int> rounds;
        auto timer = runtime.GetTweens().CreateSequence();
        timer->AppendInterval(0.25f);
        timer->SetLoops(-1).OnStepComplete([&] { rounds.push_back(timer->CompletedLoops()); });
        timer->SetQuietUntilLoop(4);
        runtime.Tick(0.0f);
        EXPECT_NEAR(runtime.GetTweens().SecondsUntilNextEvent(1.0f), 1.0, 1e-4);
        runtime.Tick(1.0f);
        EXPECT_EQ(rounds, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_NEAR(runtime.GetTweens().SecondsUntilNextEvent(1.0f), 0.25, 1e-4);
    }

    // Game-time timers wait longer in a slowed game and for ever in a frozen one.
    Engine::Runtime runtime;
    runtime.GetTweens().RepeatingTimer(1.0f, [] {});
    runtime.Tick(0.0f);
    EXPECT_NEAR(runtime.GetTweens().SecondsUntilNextEvent(0.5f), 2.0, 1e-4);
    EXPECT_EQ(runtime.GetTweens().SecondsUntilNextEvent(0.0f), Never);
}

// Reduced motion: a move made under it lands at its first frame, an endless pulse never
// moves the view, a fade stays but short, a timer keeps its length, and what was already
// playing ends as it was made.
TEST_F(TweenManagerPlay, ReducedMotionCutsMovesAndPulsesAndShortensFades) {
    float before = 0.0f, move = 0.0f, pulse = 1.0f, fade = 0.0f, punched = 1.0f;
    int pulseKills = 0, calls = 0;
    tweens.To<float>([&] { return before; }, [&](float v) { before = v; }, 1.0f, 1.0f);
    tweens.SetReducedMotion(true);
    ASSERT_TRUE(tweens.ReducedMotion());
    tweens.To<float>([&] { return move; }, [&](float v) { move = v; }, 1.0f, 0.5f);
    tweens.To<float>([&] { return pulse; }, [&](float v) { pulse = v; }, 1.2f, 0.3f)
        ->SetLoops(-1, Engine::LoopType::Yoyo)
        .OnKill([&] { ++pulseKills; });
    auto fading = tweens.Fade<float>([&] { return fade; }, [&](float v) { fade = v; }, 1.0f, 0.6f);
    tweens.Punch<float>([&] { return punched; }, [&](float v) { punched = v; }, 0.5f, 0.4f);
    tweens.DelayedCall(0.5f, [&] { ++calls; });
    EXPECT_FLOAT_EQ(static_cast<float>(fading->Duration()), Engine::TweenManager::ReducedFadeSeconds);

    runtime.Tick(0.05f);
    EXPECT_FLOAT_EQ(move, 1.0f);
    EXPECT_FLOAT_EQ(punched, 1.0f);
    EXPECT_GT(fade, 0.0f);
    EXPECT_LT(fade, 1.0f) << "a fade is still seen";
    for (int i = 0; i < 5; ++i) runtime.Tick(0.05f);
    EXPECT_FLOAT_EQ(pulse, 1.0f) << "the pulse never moved the view";
    EXPECT_EQ(pulseKills, 1);
    EXPECT_FLOAT_EQ(fade, 1.0f);
    EXPECT_EQ(calls, 0) << "a timer keeps its length";
    EXPECT_LT(before, 1.0f) << "a move made before the switch plays as made";
    for (int i = 0; i < 20; ++i) runtime.Tick(0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(before, 1.0f);

    tweens.SetReducedMotion(false);
    auto full = tweens.Fade<float>([&] { return fade; }, [&](float v) { fade = v; }, 0.0f, 0.6f);
    EXPECT_FLOAT_EQ(static_cast<float>(full->Duration()), 0.6f);
}

}  // namespace
