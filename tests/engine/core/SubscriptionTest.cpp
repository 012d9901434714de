#include "engine/core/Subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Counter {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

}  // namespace

TEST(Subscription, DestroyingOrResettingTheHandleRemovesTheListener) {
    Engine::Event<int> event;
    Counter member;
    int lambdaCalls = 0;
    {
        Engine::Subscription byLambda = event.Subscribe([&](int) { ++lambdaCalls; });
        Engine::Subscription byMember = event.Subscribe(&member, &Counter::OnValue);
        EXPECT_TRUE(byLambda.Active());
        event.Raise(1);
        byMember.Reset();
        EXPECT_FALSE(byMember.Active());
        event.Raise(2);
        EXPECT_EQ(event.Count(), 1u);
    }
    event.Raise(3);
    EXPECT_EQ(lambdaCalls, 2);
    EXPECT_EQ(member.calls, 1);
    EXPECT_TRUE(event.Empty());
}

// Moving hands the listener over: only the last holder removes it, once.
TEST(Subscription, MovedHandleKeepsTheListenerAndTheMovedFromOneDoesNothing) {
    Engine::Event<> event;
    int calls = 0;
    Engine::Subscription first = event.Subscribe([&] { ++calls; });
    Engine::Subscription second = std::move(first);
    first.Reset();  // NOLINT(bugprone-use-after-move): a moved-from handle is empty
    EXPECT_FALSE(first.Active());
    event.Raise();
    EXPECT_EQ(calls, 1);

    std::vector<Engine::Subscription> held;
    held.push_back(std::move(second));
    held.push_back(event.Subscribe([&] { calls += 10; }));  // the vector grows, moving both
    event.Raise();
    EXPECT_EQ(calls, 12);

    // Assigning over a handle removes the listener it held.
    held[0] = event.Subscribe([&] { calls += 100; });
    event.Raise();
    EXPECT_EQ(calls, 122);
    held.clear();
    EXPECT_TRUE(event.Empty());
}

// A listener that frees another listener's owner mid-raise: the freed one is not called
// by the raise under way, and nothing touches freed memory.
TEST(Subscription, HandleDestroyedDuringARaiseStopsItsListenerAtOnce) {
    struct Owner {
        std::vector<int>& seen;
        Engine::Subscription sub;
        Owner(Engine::Event<int>& event, std::vector<int>& s) : seen(s) {
            sub = event.Subscribe([this](int v) { seen.push_back(v); });
        }
    };
    Engine::Event<int> event;
    std::vector<int> seen;
    std::unique_ptr<Owner> doomed;
    Engine::Subscription killer = event.Subscribe([&](int) { doomed.reset(); });
    doomed = std::make_unique<Owner>(event, seen);
    Engine::Subscription self;
    self = event.Subscribe([&](int v) {
        seen.push_back(100 + v);
        self.Reset();  // a listener may end its own subscription
    });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{101}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Subscription, EventGoneFirstOrMovedOrCopied) {
    int calls = 0;
    Engine::Subscription outlives;
    {
        Engine::Event<> event;
        outlives = event.Subscribe([&] { ++calls; });
    }
    EXPECT_FALSE(outlives.Active());
    outlives.Reset();  // harmless

    // A moved event keeps the listener, and the handle still removes it there.
    std::optional<Engine::Event<>> source(std::in_place);
    Engine::Subscription sub = source->Subscribe([&] { ++calls; });
    Engine::Event<> moved = std::move(*source);
    source.reset();
    moved.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sub.Active());

    // A copy's listener is its own: the handle leaves it alone.
    Engine::Event<> copy = moved;
    sub.Reset();
    moved.Raise();
    copy.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(moved.Empty());

    // Assigning over an event empties the handles of the listeners it had.
    // (copying also copies the handle numbering, so a later listener may reuse a number).
    Engine::Subscription overwritten = moved.Subscribe([&] { calls += 10; });
    moved = copy;
    EXPECT_FALSE(overwritten.Active());
    Engine::Subscription later = moved.Subscribe([&] { calls += 100; });
    overwritten.Reset();
    moved.Raise();
    EXPECT_EQ(calls, 103);
}
