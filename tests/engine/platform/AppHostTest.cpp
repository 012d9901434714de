#include "engine/platform/AppHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/Platform.h"

namespace {

Engine::AppHostOptions Headless() {
    Engine::AppHostOptions o;
    o.headless = true;
    return o;
}

TEST(AppHost, HeadlessStepsAdvanceTheFixedTimeAndSetTheScreen) {
    Engine::AppHostOptions options = Headless();
    options.width = 1080;
    options.height = 2340;
    options.density = 2.625f;
    options.insets = {0, 100, 0, 50};
    options.fixedStep = 0.05f;
    Engine::AppHost host(options);
    EXPECT_EQ(host.GetRenderer().Width(), 1080);
    EXPECT_EQ(Engine::Screen::Height(), 2340);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 50, 1080, 2190}));
    EXPECT_FLOAT_EQ(Engine::Platform::DisplayDensity(), 2.625f);
    for (int i = 0; i < 4; ++i) host.Step();
    EXPECT_NEAR(host.GetRuntime().GetTime().UnscaledTimeSinceStartup(), 0.2, 1e-6);
    EXPECT_EQ(host.GetRuntime().GetTime().FrameCount(), 4);
}

TEST(AppHost, DefaultScreenIsThePhoneTimesTheDensity) {
    Engine::AppHostOptions options = Headless();
    options.density = 2;
    Engine::AppHost host(options);
    EXPECT_EQ(host.GetRenderer().Width(), 824);
    EXPECT_EQ(host.GetRenderer().Height(), 1720);
}

TEST(AppHost, ImpossibleOptionsAreRefused) {
    Engine::AppHostOptions options = Headless();
    options.width = 100;
    options.height = 200;
    options.insets = {60, 0, 60, 0};
    EXPECT_THROW(Engine::AppHost host(options), Engine::ArgumentOutOfRangeException);
    options = Headless();
    options.density = 0;
    EXPECT_THROW(Engine::AppHost host(options), Engine::ArgumentOutOfRangeException);
    options = Headless();
    options.fixedStep = 0;
    EXPECT_THROW(Engine::AppHost host(options), Engine::ArgumentOutOfRangeException);
}

TEST(AppHost, HeadlessHostHasNoWindowLoop) {
    Engine::AppHost host(Headless());
    EXPECT_THROW(host.RunWindowLoop(), Engine::InvalidOperationException);
}

}  // namespace

namespace {

// Focus and pause reach the runtime once per change, whatever the window repeats.
TEST(AppHost, WindowEventsBecomeFocusAndPauseNotifications) {
    Engine::AppHostOptions options;
    options.headless = true;
    Engine::AppHost host(options);
    std::vector<std::string> heard;
    host.GetRuntime().FocusChanged.Add([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
    host.GetRuntime().PauseChanged.Add([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
    using E = Engine::AppHost::WindowEvent;
    for (E e : {E::FocusLost, E::FocusLost, E::Minimized, E::Minimized, E::Restored, E::Restored, E::FocusGained})
        host.OnWindowEvent(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(host.QuitRequested());
    host.OnWindowEvent(E::CloseRequested);
    EXPECT_TRUE(host.QuitRequested());
}

}  // namespace
