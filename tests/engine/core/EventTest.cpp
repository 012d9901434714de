#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { calls->push_back(name + "-other:" + std::to_string(v)); }
};

}  // namespace

TEST(Event, RaisingWithoutListenersDoesNothing) {
    Engine::Event<int> event;
    EXPECT_TRUE(event.Empty());
    event.Raise(1);
    event.Remove(42);  // an unknown handle is ignored
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, ListenersRunInOrderAddedAndLeaveByHandle) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    const auto first = event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_NE(first, 0u);
    EXPECT_EQ(event.Add(Engine::Event<int>::Handler{}), 0u);  // an empty handler is not added

    event.Raise(1);
    event.Remove(first);
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Event, MemberListenerIsRemovedByObjectAndFunction) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    Listener x{&calls, "x"}, y{&calls, "y"};
    event.Add(&x, &Listener::OnValue);
    event.Add(&x, &Listener::OnOther);
    event.Add(&y, &Listener::OnValue);

    event.Remove(&x, &Listener::OnValue);  // leaves x's other function and y alone
    event.Raise(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"x-other:5", "y:5"}));
}

TEST(Event, SameListenerAddedTwiceLeavesOneAtATime) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    Listener x{&calls, "x"};
    event.Add(&x, &Listener::OnValue);
    event.Add(&x, &Listener::OnValue);
    event.Remove(&x, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x:1"}));
}

// Additions wait for the next raise; removals take effect at once, even within the raise
// under way, since a listener is often removed because its owner is being freed.
TEST(Event, AdditionsDuringARaiseWaitAndRemovalsTakeEffectAtOnce) {
    Engine::Event<> event;
    std::vector<std::string> calls;
    Engine::EventHandle second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Add([&] { calls.push_back("third"); });

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

// The pattern that must not touch freed memory: one listener frees another subscriber,
// whose destructor unsubscribes it (by handle or by member function).
TEST(Event, SubscriberFreedByAnEarlierListenerIsNotCalled) {
    struct Subscriber {
        Engine::Event<int>& event;
        std::vector<int>& seen;
        Engine::EventHandle handle = 0;
        Subscriber(Engine::Event<int>& e, std::vector<int>& s) : event(e), seen(s) {
            handle = event.Add([this](int v) { seen.push_back(v); });
            event.Add(this, &Subscriber::OnValue);
        }
        ~Subscriber() {
            event.Remove(handle);
            event.Remove(this, &Subscriber::OnValue);
        }
        void OnValue(int v) { seen.push_back(-v); }
    };
    Engine::Event<int> event;
    std::vector<int> seen;
    std::unique_ptr<Subscriber> doomed;
    event.Add([&](int) { doomed.reset(); });
    doomed = std::make_unique<Subscriber>(event, seen);
    event.Add([&](int v) { seen.push_back(100 + v); });

    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{101}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, ListenerMayClearTheEventItIsCalledFrom) {
    Engine::Event<> event;
    int calls = 0;
    event.Add([&] {
        ++calls;
        event.Clear();
    });
    event.Add([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 1);  // the cleared listener is not called by the raise under way
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

// A copy keeps its own listeners: removing from one leaves the other as it was.
TEST(Event, CopiesHaveListenerListsOfTheirOwn) {
    Engine::Event<int> original;
    std::vector<std::string> calls;
    const auto handle = original.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Engine::Event<int> copy = original;
    copy.Remove(handle);
    original.Raise(1);
    copy.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    copy = original;
    original.Clear();
    copy.Raise(3);
    original.Raise(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a3"}));
}
