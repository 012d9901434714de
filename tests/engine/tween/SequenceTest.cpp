#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/support/CallLog.h"

using Engine::Ease;
using Engine::LoopType;
using EngineTest::Calls;

namespace {

// Member order matters: tweens refers into runtime, so runtime has to be declared before it. calls
// comes first and therefore outlives the runtime whose callbacks write to it.
class SequencePlay : public ::testing::Test {
protected:
    Calls calls;
    Engine::Runtime runtime;
    Engine::TweenManager& tweens = runtime.GetTweens();
    float a = 0.0f, b = 0.0f;

    // Linear easing keeps the expected values plain fractions of the way. The tween keeps a
    // reference to target, so target must live as long as the tween can run.
    Engine::TweenPtr To(float& target, float end, float duration) {
        auto tween = tweens.To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    std::function<void()> Note(std::string what) {
        // The text is copied into the callback, because the parameter is gone when it fires.
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(SequencePlay, AppendJoinInsertAndIntervalsPlaceThePartsInTime) {
    auto seq = tweens.CreateSequence();
    seq->Append(To(a, 1.0f, 1.0f));  // 0 .. 1
    seq->Join(To(b, 1.0f, 0.5f));    // 0 .. 0.5
    seq->AppendInterval(0.5f);       // nothing 1 .. 1.5
    seq->AppendCallback(Note("at 1.5"));
    seq->Insert(0.25f, To(b, 3.0f, 0.5f));  // 0.25 .. 0.75, takes b from where it is then
    seq->InsertCallback(0.6f, Note("at 0.6"));
    EXPECT_DOUBLE_EQ(seq->Duration(), 1.5);
    EXPECT_EQ(tweens.ActiveCount(), 1u);  // the parts belong to the sequence

    runtime.Tick(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    runtime.Tick(0.25f);
    EXPECT_FLOAT_EQ(b, 1.75f);  // the inserted part, halfway from 0.5 to 3
    runtime.Tick(0.75f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_EQ(calls, (Calls{"at 0.6"}));
    runtime.Tick(0.25f);
    EXPECT_EQ(calls, (Calls{"at 0.6", "at 1.5"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequencePlay, PrependShiftsEverythingLater) {
    auto seq = tweens.CreateSequence();
    seq->AppendCallback(Note("first"));
    seq->PrependInterval(0.5f);
    seq->Prepend(To(a, 1.0f, 0.5f));
    // Each prepend goes in front of what is there, so the tween runs 0 to 0.5, the wait 0.5 to 1,
    // and the callback fires at 1.
    EXPECT_DOUBLE_EQ(seq->Duration(), 1.0);
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_TRUE(calls.empty());
    runtime.Tick(0.5f);
    EXPECT_EQ(calls, (Calls{"first"}));
}

TEST_F(SequencePlay, CallbacksFireOnceEachInTimeOrderEvenWhenAFrameJumpsThem) {
    auto seq = tweens.CreateSequence();
    seq->InsertCallback(0.3f, Note("b"));
    seq->InsertCallback(0.0f, Note("start"));
    seq->InsertCallback(0.1f, Note("a"));
    seq->AppendInterval(0.2f);
    // A frame of no length still fires a callback placed at time 0, and the long frame below must
    // not fire it again.
    runtime.Tick(0.0f);
    EXPECT_EQ(calls, (Calls{"start"}));
    runtime.Tick(5.0f);
    EXPECT_EQ(calls, (Calls{"start", "a", "b"}));
}

TEST_F(SequencePlay, RestartLoopsRewindThePartsAndRefireTheCallbacks) {
    auto seq = tweens.CreateSequence();
    seq->AppendCallback(Note("begin"));
    seq->Append(To(a, 1.0f, 1.0f));
    seq->AppendCallback(Note("end"));
    seq->SetLoops(2);
    // Set after building but before the first frame, so the part runs from 0.5 to 1 in both
    // rounds. At 1.25 s the second round is a quarter done: 0.5 + 0.5 / 4 = 0.625.
    a = 0.5f;
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    runtime.Tick(0.75f);  // into the second round: the part starts again from 0.5
    EXPECT_FLOAT_EQ(a, 0.625f);
    runtime.Tick(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls, (Calls{"begin", "end", "begin", "end"}));
}

TEST_F(SequencePlay, YoyoRoundsPlayThePartsBackAndPassCallbacksBackwards) {
    auto seq = tweens.CreateSequence();
    seq->Append(To(a, 1.0f, 1.0f));
    seq->InsertCallback(0.5f, Note("middle"));
    seq->SetLoops(2, LoopType::Yoyo);
    runtime.Tick(0.75f);
    // The way back meets the callback at 1.5 s in total. This frame ends at 1.25 s, so it has
    // fired once; the next ends at 1.75 s and fires it again.
    runtime.Tick(0.5f);  // 0.25 s into the way back
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_EQ(calls, (Calls{"middle"}));
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(calls, (Calls{"middle", "middle"}));
    runtime.Tick(1.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequencePlay, NestedSequencesAndPartDelaysKeepTheirTimes) {
    auto inner = tweens.CreateSequence();
    inner->AppendInterval(0.5f);
    inner->AppendCallback(Note("inner"));
    auto delayed = To(b, 1.0f, 0.5f);
    delayed->SetDelay(0.25f);
    auto outer = tweens.CreateSequence();
    outer->Append(inner);
    outer->Append(delayed);  // waits 0.25 s after the inner sequence
    // The inner 0.5 s, then the part's 0.25 s delay and its own 0.5 s.
    EXPECT_DOUBLE_EQ(outer->Duration(), 1.25);
    runtime.Tick(0.5f);
    EXPECT_EQ(calls, (Calls{"inner"}));
    b = 0.5f;  // taken as the start: the part has not been reached yet
    runtime.Tick(0.5f);
    // The part starts at 0.75 s, so at 1 s it is halfway from 0.5 to 1. Had it read b when it was
    // built, this would be 0.5.
    EXPECT_FLOAT_EQ(b, 0.75f);
}

TEST_F(SequencePlay, KillingTheSequenceStopsItsPartsWithoutCompletion) {
    auto part = To(a, 1.0f, 1.0f);
    part->OnComplete(Note("part complete"));
    auto seq = tweens.CreateSequence();
    seq->Append(part);
    seq->OnComplete(Note("complete")).OnKill(Note("kill"));
    runtime.Tick(0.5f);
    // A plain kill leaves the value where it is and reports only the sequence's own kill, not the
    // completion of the sequence or its part.
    seq->Kill();
    runtime.Tick(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FALSE(part->IsActive());
    EXPECT_EQ(calls, (Calls{"kill"}));
}

TEST_F(SequencePlay, CompletingTheSequenceRunsTheRemainingParts) {
    auto seq = tweens.CreateSequence();
    seq->Append(To(a, 1.0f, 1.0f));
    seq->AppendCallback(Note("after"));
    seq->Append(To(b, 2.0f, 1.0f));
    seq->OnComplete(Note("complete"));
    runtime.Tick(0.1f);
    // Completing runs what is left in timeline order, so the callback between the tweens still
    // fires, ahead of the sequence's own completion.
    seq->Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(calls, (Calls{"after", "complete"}));
}

TEST_F(SequencePlay, BuildingRulesAreEnforced) {
    auto seq = tweens.CreateSequence();
    auto part = To(a, 1.0f, 1.0f);
    seq->Append(part);
    auto other = tweens.CreateSequence();
    EXPECT_THROW(other->Append(part), Engine::ArgumentException);  // already in a sequence
    EXPECT_THROW(seq->Append(seq), Engine::ArgumentException);     // itself
    EXPECT_THROW(seq->Append(nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(seq->Insert(-1.0f, To(b, 1.0f, 1.0f)), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(part->Pause(), Engine::InvalidOperationException);  // steer the sequence instead
    EXPECT_THROW(part->Kill(), Engine::InvalidOperationException);
    auto started = To(b, 1.0f, 1.0f);
    runtime.Tick(0.1f);
    EXPECT_THROW(other->Append(started), Engine::InvalidOperationException);  // other has started too
    auto fresh = tweens.CreateSequence();
    EXPECT_THROW(fresh->Append(started), Engine::ArgumentException);
    EXPECT_THROW(seq->AppendInterval(1.0f), Engine::InvalidOperationException);
}

TEST_F(SequencePlay, LinkedPartStopsWithItsObjectWhileTheSequenceGoesOn) {
    auto* cell = Engine::GameObject::Create("Cell");
    auto part = To(a, 1.0f, 1.0f);
    part->SetLink(cell);
    auto seq = tweens.CreateSequence();
    seq->Append(part);
    seq->Join(To(b, 1.0f, 1.0f));
    runtime.Tick(0.5f);
    cell->Destroy();
    // The empty frame moves no time after the object is destroyed, so b still reads 0.5 + 0.25
    // below.
    runtime.Tick(0.0f);
    runtime.Tick(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);  // never touched again
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_FALSE(part->IsActive());
    EXPECT_TRUE(seq->IsPlaying());
}

TEST_F(SequencePlay, EndlessPartPlaysOneRound) {
    auto part = To(a, 1.0f, 0.5f);
    part->SetLoops(-1);
    auto seq = tweens.CreateSequence();
    seq->Append(part);
    seq->AppendCallback(Note("done"));
    // In a sequence an endless part counts as a single round of 0.5 s. Otherwise the callback
    // after it would never be reached.
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.5);
    runtime.Tick(0.6f);
    EXPECT_EQ(calls, (Calls{"done"}));
}

}  // namespace
