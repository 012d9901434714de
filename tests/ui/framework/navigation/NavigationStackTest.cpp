#include "ui/framework/navigation/NavigationStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "ui/framework/navigation/FakeWindows.h"

namespace {

using NavigationTest::AnimationClock;
using NavigationTest::DerivedWindow;
using NavigationTest::FakeWindow;
using NavigationTest::OtherWindow;
using Stack = Tovera::UI::NavigationStack;
using Tovera::UI::Interfaces::IWindowController;
using Tovera::UI::Interfaces::WindowTransition;
using Log = std::vector<std::string>;

constexpr auto kNone = WindowTransition::None;
constexpr auto kClosing = WindowTransition::AnimateClosing;
constexpr auto kOpening = WindowTransition::AnimateOpening;
constexpr auto kBoth = WindowTransition::AnimateClosing | WindowTransition::AnimateOpening;
// Differs from the four values above. The tables expect the stack to change its count as usual but
// to call nothing on the windows beyond the top one's UnSubscribe, and on a pop not to report
// onClosed.
const auto kInvalid = static_cast<WindowTransition>(7);

// The fixture takes the name of the class under test, which is why that class is reached through
// the alias Stack. The log and clock are declared before the stack and so are destroyed after it,
// since the windows it holds refer to both.
class NavigationStack : public ::testing::Test {
protected:
    template <class W = FakeWindow>
    std::shared_ptr<W> Window(const std::string& name) {
        return std::make_shared<W>(name, log, clock);
    }
    // The log since the last call.
    Log Take() {
        Log taken;
        // Swapping empties the log but keeps the same vector object, to which every window holds a
        // reference.
        taken.swap(log);
        return taken;
    }

    Log log;
    AnimationClock clock;
    Stack stack;
};

// Calls in atOnce are logged before the operation returns; those in afterAnimations come from one
// later Advance. An empty second list asserts that nothing more arrives.
struct TransitionCase {
    const char* name;
    WindowTransition transition;
    bool popup;
    Log atOnce;
    Log afterAnimations;
};

TEST_F(NavigationStack, PushRunsEachTransitionInItsOrder) {
    const TransitionCase cases[] = {
        {"none", kNone, false, {"A.UnSubscribe", "A.Close(f,now)", "B.BeforeShow", "B.Show(t,now)", "B.Subscribe"}, {}},
        {"none popup", kNone, true, {"A.UnSubscribe", "B.BeforeShow", "B.Show(t,now)", "B.Subscribe"}, {}},
        {"closing",
         kClosing,
         false,
         {"A.UnSubscribe", "B.BeforeShow", "B.Show(t,now)", "A.Close(f,anim)"},
         {"A.Close done", "B.Subscribe"}},
        {"closing popup", kClosing, true, {"A.UnSubscribe", "B.BeforeShow", "B.Show(t,now)", "B.Subscribe"}, {}},
        {"opening",
         kOpening,
         false,
         {"A.UnSubscribe", "B.BeforeShow", "B.Show(t,anim)"},
         {"B.Show done", "A.Close(f,now)", "B.Subscribe"}},
        {"opening popup", kOpening, true, {"A.UnSubscribe", "B.BeforeShow", "B.Show(t,anim)"}, {"B.Show done", "B.Subscribe"}},
        {"both",
         kBoth,
         false,
         {"A.UnSubscribe", "B.BeforeShow", "A.Close(f,anim)", "B.Show(t,anim)"},
         {"A.Close done", "B.Show done", "B.Subscribe"}},
        {"both popup", kBoth, true, {"A.UnSubscribe", "B.BeforeShow", "B.Show(t,anim)"}, {"B.Show done", "B.Subscribe"}},
        {"invalid", kInvalid, false, {"A.UnSubscribe"}, {}},
    };
    for (const auto& c : cases) {
        Stack fresh;
        log.clear();
        fresh.Push(Window("A"), kNone);
        Take();
        fresh.Push(Window("B"), c.transition, c.popup);
        EXPECT_EQ(Take(), c.atOnce) << c.name;
        clock.Advance(1.0f);
        EXPECT_EQ(Take(), c.afterAnimations) << c.name;
        EXPECT_EQ(fresh.Count(), 2) << c.name;
        EXPECT_EQ(fresh.Peek()->IsPopup, c.popup) << c.name;
    }
}

// With no window to close, AnimateClosing behaves like None, and the combined value behaves like
// AnimateOpening.
TEST_F(NavigationStack, FirstWindowOpensWithoutAnythingBelow) {
    const TransitionCase cases[] = {
        {"none", kNone, false, {"A.BeforeShow", "A.Show(t,now)", "A.Subscribe"}, {}},
        {"closing", kClosing, false, {"A.BeforeShow", "A.Show(t,now)", "A.Subscribe"}, {}},
        {"opening", kOpening, false, {"A.BeforeShow", "A.Show(t,anim)"}, {"A.Show done", "A.Subscribe"}},
        {"both", kBoth, false, {"A.BeforeShow", "A.Show(t,anim)"}, {"A.Show done", "A.Subscribe"}},
    };
    for (const auto& c : cases) {
        Stack fresh;
        log.clear();
        fresh.Push(Window("A"), c.transition);
        EXPECT_EQ(Take(), c.atOnce) << c.name;
        clock.Advance(1.0f);
        EXPECT_EQ(Take(), c.afterAnimations) << c.name;
    }
}

TEST_F(NavigationStack, PopRunsEachTransitionInItsOrder) {
    const TransitionCase cases[] = {
        {"none",
         kNone,
         false,
         {"B.UnSubscribe", "B.Close(t,now)", "B.Dispose", "A.BeforeShow", "A.Show(f,now)", "A.Subscribe", "onClosed"},
         {}},
        {"none popup",
         kNone,
         true,
         {"B.UnSubscribe", "B.Close(t,now)", "B.Dispose", "A.BeforeShow", "A.Subscribe", "onClosed"},
         {}},
        {"closing",
         kClosing,
         false,
         {"B.UnSubscribe", "A.BeforeShow", "A.Show(f,now)", "B.Close(t,anim)"},
         {"B.Close done", "B.Dispose", "A.Subscribe", "onClosed"}},
        {"closing popup",
         kClosing,
         true,
         {"B.UnSubscribe", "A.BeforeShow", "A.Show(f,now)", "B.Close(t,anim)"},
         {"B.Close done", "B.Dispose", "A.Subscribe", "onClosed"}},
        {"opening",
         kOpening,
         false,
         {"B.UnSubscribe", "A.BeforeShow", "A.Show(f,anim)"},
         {"A.Show done", "B.Close(t,now)", "B.Dispose", "A.Subscribe", "onClosed"}},
        {"opening popup",
         kOpening,
         true,
         {"B.UnSubscribe", "A.BeforeShow", "B.Close(t,now)", "B.Dispose", "A.Subscribe", "onClosed"},
         {}},
        {"both",
         kBoth,
         false,
         {"B.UnSubscribe", "A.BeforeShow", "B.Close(t,anim)", "A.Show(f,anim)"},
         {"B.Close done", "B.Dispose", "A.Show done", "A.Subscribe", "onClosed"}},
        {"both popup",
         kBoth,
         true,
         {"B.UnSubscribe", "A.BeforeShow", "B.Close(t,anim)"},
         {"B.Close done", "B.Dispose", "A.Subscribe", "onClosed"}},
        {"invalid", kInvalid, false, {"B.UnSubscribe"}, {}},
    };
    for (const auto& c : cases) {
        Stack fresh;
        log.clear();
        auto a = Window("A");
        fresh.Push(a, kNone);
        fresh.Push(Window("B"), kNone, c.popup);
        Take();
        std::shared_ptr<IWindowController> top;
        EXPECT_TRUE(fresh.Pop(c.transition, top, [this] { log.push_back("onClosed"); })) << c.name;
        EXPECT_EQ(top, a) << c.name;
        EXPECT_EQ(fresh.Count(), 1) << c.name;
        EXPECT_EQ(Take(), c.atOnce) << c.name;
        clock.Advance(1.0f);
        EXPECT_EQ(Take(), c.afterAnimations) << c.name;
    }
}

// AnimateOpening has no window to open here, so it closes A at once as None does; the combined
// value leaves just the animated close.
TEST_F(NavigationStack, PoppingTheLastWindowLeavesNoneOnTop) {
    const TransitionCase cases[] = {
        {"none", kNone, false, {"A.UnSubscribe", "A.Close(t,now)", "A.Dispose", "onClosed"}, {}},
        {"closing", kClosing, false, {"A.UnSubscribe", "A.Close(t,anim)"}, {"A.Close done", "A.Dispose", "onClosed"}},
        {"opening", kOpening, false, {"A.UnSubscribe", "A.Close(t,now)", "A.Dispose", "onClosed"}, {}},
        {"both", kBoth, false, {"A.UnSubscribe", "A.Close(t,anim)"}, {"A.Close done", "A.Dispose", "onClosed"}},
    };
    for (const auto& c : cases) {
        Stack fresh;
        log.clear();
        fresh.Push(Window("A"), kNone);
        Take();
        // Starts out non-null so that the check below proves Pop overwrites it with null.
        std::shared_ptr<IWindowController> top = Window("stale");
        EXPECT_TRUE(fresh.Pop(c.transition, top, [this] { log.push_back("onClosed"); })) << c.name;
        EXPECT_EQ(top, nullptr) << c.name;
        EXPECT_EQ(Take(), c.atOnce) << c.name;
        clock.Advance(1.0f);
        EXPECT_EQ(Take(), c.afterAnimations) << c.name;
    }
}

TEST_F(NavigationStack, EmptyStackPopsNothingAndPeekFails) {
    std::shared_ptr<IWindowController> top = Window("stale");
    bool closed = false;
    // An empty stack makes Pop return false, clear the output and drop the callback without
    // calling it, whereas Peek and Close by type throw.
    EXPECT_FALSE(stack.Pop(kClosing, top, [&] { closed = true; }));
    EXPECT_EQ(top, nullptr);
    EXPECT_FALSE(closed);
    try {
        stack.Peek();
        FAIL();
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Stack is empty");
    }
    EXPECT_THROW(stack.Close<FakeWindow>(kNone), Engine::InvalidOperationException);
}

TEST_F(NavigationStack, WindowCoveredDuringItsOpeningIsNotSubscribedLater) {
    auto a = Window("A");
    auto b = Window("B");
    auto c = Window("C");
    stack.Push(a, kNone);
    stack.Push(b, kOpening);
    stack.Push(c, kNone);  // while B still slides in
    // B's show completes here, but C is already on top, so the completion must check the top
    // before it subscribes B.
    clock.Advance(1.0f);
    EXPECT_FALSE(b->subscribed);
    EXPECT_TRUE(c->subscribed);
    EXPECT_FALSE(a->subscribed);
}

TEST_F(NavigationStack, WindowUncoveredAgainDuringAPopIsNotSubscribedTwice) {
    auto a = Window("A");
    auto b = Window("B");
    stack.Push(a, kNone);
    stack.Push(b, kNone);
    std::shared_ptr<IWindowController> top;
    // A is shown immediately, but its Subscribe waits for B's close animation. That gap lets C
    // cover A first.
    stack.Pop(kClosing, top, {});
    auto c = Window("C");
    stack.Push(c, kNone);  // before B's close animation ends
    Take();
    clock.Advance(1.0f);
    EXPECT_EQ(Take(), (Log{"B.Close done", "B.Dispose"})) << "A is covered by C and must stay unsubscribed";
    EXPECT_TRUE(c->subscribed);
}

TEST_F(NavigationStack, CloseByTypePopsTheTopWindowWithTheTransition) {
    stack.Push(Window("A"), kNone);
    stack.Push(Window<OtherWindow>("B"), kNone);
    Take();
    bool closed = false;
    // A match on top takes the same path as Pop with AnimateClosing: A is shown at once, and the
    // callback waits for B's close to finish.
    EXPECT_TRUE(stack.Close<OtherWindow>(kClosing, [&] { closed = true; }));
    EXPECT_EQ(Take(), (Log{"B.UnSubscribe", "A.BeforeShow", "A.Show(f,now)", "B.Close(t,anim)"}));
    clock.Advance(1.0f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(stack.Count(), 1);
}

TEST_F(NavigationStack, CloseByTypeRemovesAWindowFurtherDownAtOnce) {
    auto a = Window("A");
    auto b = Window<OtherWindow>("B");
    auto c = Window("C");
    auto d = Window("D");
    stack.Push(a, kNone);
    stack.Push(b, kNone);
    stack.Push(c, kNone);
    stack.Push(d, kNone, true);
    Take();
    bool closed = false;
    // B lies below C and D, so the requested animations are ignored: it closes with "now" and the
    // callback runs before Close returns. No other window is called, because the top does not
    // change.
    EXPECT_TRUE(stack.Close<OtherWindow>(kBoth, [&] { closed = true; }));
    EXPECT_EQ(Take(), (Log{"B.UnSubscribe", "B.Close(t,now)", "B.Dispose"}));
    EXPECT_TRUE(closed);
    EXPECT_EQ(clock.Pending(), 0u);
    EXPECT_TRUE(d->subscribed);
    ASSERT_EQ(stack.Count(), 3);
    // C and D move down from indexes 2 and 3 to 1 and 2, keeping their order.
    EXPECT_EQ(stack.At(0)->WindowController, a);
    EXPECT_EQ(stack.At(1)->WindowController, c);
    EXPECT_EQ(stack.At(2)->WindowController, d);
}

TEST_F(NavigationStack, CloseByTypeNeedsTheExactClass) {
    stack.Push(Window<DerivedWindow>("A"), kNone);
    stack.Push(Window("B"), kNone);
    Take();
    // A is an OtherWindow by inheritance, yet the match compares the exact runtime class. The
    // refused close must also leave the log empty.
    EXPECT_FALSE(stack.Close<OtherWindow>(kNone)) << "a subclass does not count";
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(stack.Close<DerivedWindow>(kNone));
    EXPECT_EQ(stack.Count(), 1);
}

TEST_F(NavigationStack, CloseByTypeTakesTheTopmostMatch) {
    auto lower = Window<OtherWindow>("A");
    auto upper = Window<OtherWindow>("B");
    stack.Push(lower, kNone);
    stack.Push(upper, kNone);
    stack.Push(Window("C"), kNone);
    // The search runs from the top: C does not match, B does, and A of the same class stays open.
    EXPECT_TRUE(stack.Close<OtherWindow>(kNone));
    EXPECT_TRUE(upper->disposed);
    EXPECT_FALSE(lower->disposed);
}

// The stack is destroyed while B's close is still pending. The completion must then work without
// it: B is disposed and the callback runs, but A is not subscribed, as no stack is left for it to
// be on top of.
TEST_F(NavigationStack, LateCompletionsAfterTheStackIsGoneOnlyFinishTheirWindow) {
    auto a = Window("A");
    auto b = Window("B");
    bool closed = false;
    {
        Stack shortLived;
        shortLived.Push(a, kNone);
        shortLived.Push(b, kNone);
        std::shared_ptr<IWindowController> top;
        shortLived.Pop(kClosing, top, [&] { closed = true; });
    }
    Take();
    clock.Advance(1.0f);
    EXPECT_EQ(Take(), (Log{"B.Close done", "B.Dispose"}));
    EXPECT_TRUE(closed);
}

}  // namespace
