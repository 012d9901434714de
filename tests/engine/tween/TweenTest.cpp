#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/support/CallLog.h"

using Engine::Ease;
using Engine::LoopType;
using EngineTest::Calls;

namespace {

// Member order matters: tweens is bound from runtime, so runtime must come first. calls is
// declared before both and so is destroyed after them, which keeps the list alive for a callback
// that fires during teardown.
class TweenPlay : public ::testing::Test {
protected:
    Calls calls;
    Engine::Runtime runtime;
    Engine::TweenManager& tweens = runtime.GetTweens();
    float value = 0.0f;

    // The linear ease makes expected values plain proportions of the elapsed time. The start value
    // is not passed in: the tween reads it through the getter when it starts.
    Engine::TweenerPtr<float> ToValue(float end, float duration) {
        auto tween = tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // Adds one word per event, so a single list comparison checks which callbacks ran, how often
    // and in what order.
    void Record(Engine::Tween& tween) {
        tween.OnStart([this] { calls.push_back("start"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnPause([this] { calls.push_back("pause"); })
            .OnPlay([this] { calls.push_back("play"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) runtime.Tick(dt);
    }
};

TEST_F(TweenPlay, RunsFromTheValueAtItsStartToTheEndThenKillsItself) {
    auto tween = ToValue(10.0f, 1.0f);
    Record(*tween);
    value = 2.0f;  // changed after creation: the tween starts from here
    // A frame of zero length is enough to start the tween, which reads 2 as its start and leaves
    // the value there.
    runtime.Tick(0.0f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Half of the way from 2 to 10: 2 + 0.5 * 8 = 6.
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_TRUE(tween->IsPlaying());
    // The total is now 1.2 s for a duration of 1 s; the surplus must not carry the value past 10.
    runtime.Tick(0.7f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    // A tween without loops still reports the end of its single round, before completion.
    EXPECT_EQ(calls, (Calls{"start", "step", "complete", "kill"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenPlay, DelayHoldsTheStartAndItsValue) {
    auto tween = ToValue(1.0f, 1.0f);
    tween->SetDelay(0.5f);
    Record(*tween);
    runtime.Tick(0.3f);
    // Changed while the delay is still running, so this becomes the start value: 0.5 + 0.1 * (1 -
    // 0.5) = 0.55 after the next tick.
    value = 0.5f;
    runtime.Tick(0.3f);  // 0.1 s past the delay
    EXPECT_EQ(calls, (Calls{"start"}));
    EXPECT_NEAR(value, 0.55f, 1e-5f);
}

TEST_F(TweenPlay, FromSetsAndKeepsAGivenStartValue) {
    value = 7.0f;
    auto tween = ToValue(10.0f, 1.0f);
    tween->From(2.0f);
    EXPECT_FLOAT_EQ(value, 2.0f);  // placed there at once
    value = 5.0f;                  // ignored: the start was given
    runtime.Tick(0.5f);
    // From 2 the midpoint is 6; had the 5 been read as the start, it would be 7.5.
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenPlay, EaseShapesTheValue) {
    auto tween = ToValue(1.0f, 1.0f);
    tween->SetEase(Ease::OutCubic);
    runtime.Tick(0.5f);
    // Cubic ease-out at half time: 1 - 0.5 * 0.5 * 0.5 = 0.875.
    EXPECT_NEAR(value, 0.875f, 1e-5f);
}

TEST_F(TweenPlay, LoopsRestartOrYoyoAndCountRounds) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    } cases[] = {{LoopType::Restart, 1.25f, 0.25f},
                 {LoopType::Yoyo, 1.25f, 0.75f},
                 {LoopType::Yoyo, 2.5f, 0.5f},
                 {LoopType::Restart, 3.0f, 1.0f},
                 {LoopType::Yoyo, 3.0f, 1.0f}};
    for (const auto& c : cases) {
        value = 0.0f;
        auto tween = ToValue(1.0f, 1.0f);
        tween->SetLoops(3, c.type);
        runtime.Tick(0.0f);
        for (float t = 0.0f; t + 0.25f <= c.at + 1e-4f; t += 0.25f) runtime.Tick(0.25f);
        EXPECT_NEAR(value, c.expected, 1e-4f) << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " at " << c.at;
        tween->Kill();
    }
}

TEST_F(TweenPlay, OneLongFrameCrossesEveryRoundEnd) {
    auto tween = ToValue(1.0f, 0.1f);
    tween->SetLoops(5);
    Record(*tween);
    // Three rounds of 0.1 s end inside this one frame and the fourth is half done. The next tick
    // ends the last two, which makes five steps and one completion.
    runtime.Tick(0.35f);
    EXPECT_EQ(tween->CompletedLoops(), 3);
    runtime.Tick(1.0f);
    EXPECT_EQ(calls, (Calls{"start", "step", "step", "step", "step", "step", "complete", "kill"}));
}

TEST_F(TweenPlay, EndlessLoopsNeverComplete) {
    auto tween = ToValue(1.0f, 0.5f);
    tween->SetLoops(-1, LoopType::Yoyo);
    Record(*tween);
    // 100 frames of 0.1 s are 10 s, or 20 rounds of 0.5 s.
    Run(100, 0.1f);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(tween->CompletedLoops(), 20);
    EXPECT_TRUE(std::isinf(tween->Duration(true)));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 0);
}

TEST_F(TweenPlay, KillWithoutCompletingNeverCallsCompletion) {
    auto tween = ToValue(10.0f, 1.0f);
    Record(*tween);
    runtime.Tick(0.5f);
    tween->Kill();
    // The second kill must not add another entry to the list.
    tween->Kill();
    runtime.Tick(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, (Calls{"start", "kill"}));
    // A dead tween ignores every further command.
    tween->Play();
    tween->Complete();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenPlay, KillWithCompleteJumpsToTheEndFirst) {
    auto finite = ToValue(10.0f, 1.0f);
    finite->SetLoops(2);
    Record(*finite);
    runtime.Tick(0.25f);
    // Only a quarter of the first round has passed, yet both round ends are reported before
    // completion, as if the time had run out.
    finite->Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (Calls{"start", "step", "step", "complete", "kill"}));

    calls.clear();
    value = 0.0f;
    auto endless = ToValue(4.0f, 1.0f);
    endless->SetLoops(-1);
    Record(*endless);
    // Two rounds are over and the third is half done. Clearing the list afterwards leaves just
    // what the kill itself reports.
    runtime.Tick(2.5f);
    calls.clear();
    endless->Kill(true);  // finishes the round under way
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(endless->CompletedLoops(), 3);
    EXPECT_EQ(calls, (Calls{"step", "complete", "kill"}));
}

TEST_F(TweenPlay, KillBeforeTheFirstFrameOnlyReportsTheKill) {
    auto tween = ToValue(10.0f, 1.0f);
    Record(*tween);
    tween->Kill();
    runtime.Tick(0.5f);
    // The tween never started, so there is no start entry and its setter has not touched the
    // value.
    EXPECT_EQ(calls, (Calls{"kill"}));
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenPlay, PauseHoldsTheTweenAndPlayResumesIt) {
    auto tween = ToValue(10.0f, 1.0f);
    Record(*tween);
    runtime.Tick(0.2f);
    tween->Pause();
    // Repeated calls to Pause, and to Play below, report nothing, because the state does not
    // change.
    tween->Pause();
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    tween->Play();
    tween->Play();
    // The 0.5 s spent paused does not count: 0.2 + 0.3 s gives 5.
    runtime.Tick(0.3f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween->TogglePause();
    EXPECT_EQ(calls, (Calls{"start", "pause", "play", "pause"}));
}

TEST_F(TweenPlay, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    auto slow = tweens.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    slow->SetEase(Ease::Linear);
    auto fast = ToValue(1.0f, 1.0f);
    // Moves this tween to unscaled time, while the other one keeps following the time scale.
    fast->SetUpdate(true);
    EXPECT_TRUE(fast->IgnoresTimeScale());
    runtime.GetTime().SetTimeScale(0.0f);
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    runtime.GetTime().SetTimeScale(0.5f);
    // The scaled tween advances by 0.5 * 0.5 = 0.25 and the unscaled one by the full 0.5, which
    // ends it.
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenPlay, LinkedTweenDiesWithItsObjectWithoutCompleting) {
    auto* view = Engine::GameObject::Create("View");
    auto tween = ToValue(10.0f, 1.0f);
    tween->SetLink(view);
    Record(*tween);
    runtime.Tick(0.5f);
    view->Destroy();
    runtime.Tick(0.25f);  // the object is on its way out: not touched any more
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(calls, (Calls{"start", "kill"}));
}

TEST_F(TweenPlay, SettingsAreFixedOnceItStarts) {
    auto tween = ToValue(1.0f, 1.0f);
    runtime.Tick(0.1f);
    EXPECT_THROW(tween->SetEase(Ease::OutCubic), Engine::InvalidOperationException);
    EXPECT_THROW(tween->SetLoops(2), Engine::InvalidOperationException);
    EXPECT_THROW(tween->SetDelay(1.0f), Engine::InvalidOperationException);
    EXPECT_THROW(ToValue(1.0f, -1.0f), Engine::ArgumentOutOfRangeException);
    // A fresh tween is used for each bad argument, since a started one would throw
    // InvalidOperationException instead. -1 means endless, so -2 is the first count refused.
    EXPECT_THROW(ToValue(1.0f, 1.0f)->SetLoops(-2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ToValue(1.0f, 1.0f)->SetDelay(-1.0f), Engine::ArgumentOutOfRangeException);
}

TEST_F(TweenPlay, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    EngineTest::LogCapture log;
    auto tween = ToValue(1.0f, 0.2f);
    tween->SetLoops(2).OnStepComplete([] { throw std::runtime_error("bad step"); });
    tween->OnStart([] { throw 7; });  // not a std::exception: must not stop the frame either
    tween->OnComplete([this] { calls.push_back("complete"); });
    // Covers both rounds of 0.2 s, so the step callback throws twice and completion must still be
    // reached.
    runtime.Tick(0.5f);
    EXPECT_TRUE(log.Contains("A tween callback failed: bad step"));
    EXPECT_TRUE(log.Contains("A tween callback failed with an exception of unknown type."));
    EXPECT_EQ(calls, (Calls{"complete"}));
    // The tweens are still updated in later frames.
    ToValue(2.0f, 0.1f)->OnComplete([this] { calls.push_back("next"); });
    runtime.Tick(0.2f);
    EXPECT_EQ(calls, (Calls{"complete", "next"}));
}

TEST_F(TweenPlay, CallbackMayKillItsOwnTween) {
    auto tween = ToValue(1.0f, 0.1f);
    // The lambda refers to the local pointer rather than holding a copy, so the tween does not own
    // itself through its callback.
    tween->SetLoops(-1).OnStepComplete([&] { tween->Kill(); });
    tween->OnKill([this] { calls.push_back("kill"); });
    // Five rounds would fit in this frame; the kill at the end of the first must stop the rest,
    // which leaves the count at 1.
    runtime.Tick(0.5f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tween->CompletedLoops(), 1);
    EXPECT_EQ(calls, (Calls{"kill"}));
    tween.reset();  // the manager's copy is gone after the pass; nothing dangles
    runtime.Tick(0.5f);
}

TEST_F(TweenPlay, ZeroDurationTweenLandsOnItsFirstFrame) {
    auto tween = ToValue(3.0f, 0.0f);
    Record(*tween);
    // Even a frame with no elapsed time carries the tween through its whole life, from start to
    // kill.
    runtime.Tick(0.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(calls, (Calls{"start", "step", "complete", "kill"}));
}

}  // namespace
