#include "engine/core/Event.h"

#include <gtest/gtest.h>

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

// A raise walks the list as it was when the raise began.
TEST(Event, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Engine::Event<> event;
    std::vector<std::string> calls;
    Engine::EventHandle second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);                          // still called in this raise
        event.Add([&] { calls.push_back("added"); });  // first called by the next raise
    });
    second = event.Add([&] { calls.push_back("second"); });

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ListenerMayClearTheEventItIsCalledFrom) {
    Engine::Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; event.Clear(); });
    event.Add([&] { ++calls; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 2);
}
