/*
 * Checks the single object that passes the application's focus and pause changes on to listeners.
 * The first call to instance() creates it in the current runtime's scene, later calls return the
 * same one, and a new runtime gets its own.
 */
#include "app/GlobalEvents.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using App::GlobalEvents;

TEST(GlobalEvents, OneObjectHowEverOftenItIsReached) {
    Engine::Runtime runtime;
    // Counted beforehand, so the check holds whatever root objects the runtime brings along
    // itself.
    const std::size_t roots = runtime.GetScene().RootCount();
    GlobalEvents& first = GlobalEvents::instance();
    GlobalEvents& second = GlobalEvents::instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(runtime.GetScene().RootCount(), roots + 1);
    EXPECT_EQ(first.GetGameObject().Name(), "GlobalEvents");
}

TEST(GlobalEvents, ForwardsFocusAndPauseInOrder) {
    Engine::Runtime runtime;
    std::vector<std::string> seen;
    GlobalEvents::instance().ApplicationFocus.Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    GlobalEvents::instance().ApplicationPause.Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    runtime.RaiseFocus(false);
    runtime.RaisePause(true);
    runtime.RaisePause(false);
    runtime.RaiseFocus(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST(GlobalEvents, AFreshRuntimeGetsAFreshObject) {
    const GlobalEvents* old = nullptr;
    {
        Engine::Runtime runtime;
        old = &GlobalEvents::instance();
    }
    Engine::Runtime runtime;
    GlobalEvents& fresh = GlobalEvents::instance();
    // Compares the runtime and not the two addresses, since new memory may land where the old
    // object was. The old pointer is dangling by now and must not be dereferenced.
    EXPECT_EQ(&fresh.GetRuntime(), &runtime);
    bool heard = false;
    fresh.ApplicationPause.Add([&](bool) { heard = true; });
    runtime.RaisePause(true);
    EXPECT_TRUE(heard);
    (void)old;
}

}  // namespace
