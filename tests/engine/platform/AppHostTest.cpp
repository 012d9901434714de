#include "engine/platform/AppHost.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/Platform.h"

namespace {

// Leaves every other option at its default, so a test sets only the values it is about.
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
    // The second and fourth insets both come off the height: 2340 - 100 - 50 = 2190. The fourth,
    // 50, is also where the area starts in y.
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 50, 1080, 2190}));
    EXPECT_FLOAT_EQ(Engine::Platform::DisplayDensity(), 2.625f);
    // Four steps of 0.05 s make 0.2 s, however long they really take to run.
    for (int i = 0; i < 4; ++i) host.Step();
    EXPECT_NEAR(host.GetRuntime().GetTime().UnscaledTimeSinceStartup(), 0.2, 1e-6);
    EXPECT_EQ(host.GetRuntime().GetTime().FrameCount(), 4);
}

TEST(AppHost, DefaultScreenIsThePhoneTimesTheDensity) {
    Engine::AppHostOptions options = Headless();
    options.density = 2;
    Engine::AppHost host(options);
    // At density 2 the default is 824 x 1720, which is 412 x 860 at density 1.
    EXPECT_EQ(host.GetRenderer().Width(), 824);
    EXPECT_EQ(host.GetRenderer().Height(), 1720);
}

TEST(AppHost, ImpossibleOptionsAreRefused) {
    Engine::AppHostOptions options = Headless();
    options.width = 100;
    options.height = 200;
    // The side insets add up to 120, more than the width of 100, so no usable area is left.
    // Options are rebuilt before each later case, so just one thing is wrong at a time.
    options.insets = {60, 0, 60, 0};
    EXPECT_THROW(Engine::AppHost host(options), Engine::ArgumentOutOfRangeException);
    options = Headless();
    options.density = 0;
    EXPECT_THROW(Engine::AppHost host(options), Engine::ArgumentOutOfRangeException);
    options = Headless();
    options.fixedStep = 0;
    EXPECT_THROW(Engine::AppHost host(options), Engine::ArgumentOutOfRangeException);
}

// A phone's browser reports its insets after the screen is up, and again on rotation.
TEST(AppHost, SafeAreaInsetsReportedLaterHoldThroughResizes) {
    Engine::AppHostOptions options = Headless();
    options.width = 1080;
    options.height = 2340;
    Engine::AppHost host(options);
    host.SetSafeAreaInsets({0, 120, 0, 60});
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 60, 1080, 2160}));
    // Turned to landscape: the same insets on the new screen.
    host.Resize(2340, 1080);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 60, 2340, 900}));

    // Bad numbers from the page change nothing.
    for (Engine::SafeAreaInsets bad :
         {Engine::SafeAreaInsets{-1, 0, 0, 0}, Engine::SafeAreaInsets{0, NAN, 0, 0}, Engine::SafeAreaInsets{0, 0, INFINITY, 0}}) {
        EXPECT_THROW(host.SetSafeAreaInsets(bad), Engine::ArgumentOutOfRangeException);
        EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 60, 2340, 900}));
    }
    // Insets that leave no room are dropped rather than left invalid.
    host.SetSafeAreaInsets({0, 600, 0, 600});
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 2340, 1080}));
    Engine::Screen::Reset();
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
    // Seven events give four notifications. Restored ends the pause but does not bring back focus,
    // which waits for FocusGained.
    for (E e : {E::FocusLost, E::FocusLost, E::Minimized, E::Minimized, E::Restored, E::Restored, E::FocusGained})
        host.OnWindowEvent(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(host.QuitRequested());
    host.OnWindowEvent(E::CloseRequested);
    EXPECT_TRUE(host.QuitRequested());
}

// A file dropped on the window comes as SDL's drop event; the runtime hears its path, and
// SDL's copy of the name is freed (the sanitizer run would report a leak).
TEST(AppHost, ADroppedFileReachesTheRuntime) {
    Engine::AppHostOptions options;
    options.headless = false;  // a window on SDL's offscreen driver
    options.width = 200;
    options.height = 300;
    Engine::AppHost host(options);
    std::vector<std::string> dropped;
    // The handle has to be kept: destroying it would remove the listener before the events are
    // pumped.
    auto listening = host.GetRuntime().FileDropped.Subscribe([&](const std::string& path) { dropped.push_back(path); });
    for (const char* name : {"/home/player/puzzle one.txt", "/tmp/zwei.txt"}) {
        SDL_Event drop{};
        drop.type = SDL_DROPFILE;
        // SDL expects whoever handles the event to release this name with SDL_free, so it has to
        // come from SDL's allocator and not be a literal.
        drop.drop.file = SDL_strdup(name);
        ASSERT_EQ(SDL_PushEvent(&drop), 1) << SDL_GetError();
    }
    // Dropped text travels in the same field as a file name, so the host has to tell the two apart
    // by event type. This one must not show up as a path.
    SDL_Event text{};
    text.type = SDL_DROPTEXT;
    text.drop.file = SDL_strdup("some text");
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    host.PumpEvents();
    EXPECT_EQ(dropped, (std::vector<std::string>{"/home/player/puzzle one.txt", "/tmp/zwei.txt"}));
    EXPECT_EQ(host.GetRuntime().SecondsUntilNextFrame(), 0.0) << "a drop asks for a frame";
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct PlacementCase {
    const char* name;
    Engine::WindowPlacement placement;
    bool fits;
};

class AppHostPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Two displays side by side: 1920 x 1080 at the origin and 1280 x 1024 to its right.
TEST_P(AppHostPlacement, AStoredPlacementIsUsedOnlyWhereItStillFitsADisplay) {
    // Each display is given as x, y, width and height.
    const std::vector<std::array<int, 4>> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    EXPECT_EQ(Engine::AppHost::PlacementFits(GetParam().placement, displays), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(AppHost, AppHostPlacement,
                         ::testing::Values(PlacementCase{"on_the_first", {100, 80, 1280, 800, false}, true},
                                           PlacementCase{"on_the_second", {2000, 100, 1000, 800, false}, true},
                                           PlacementCase{"partly_off_the_edge", {1500, 500, 1000, 800, false}, true},
                                           PlacementCase{"taller_than_the_second_only", {2000, 0, 1000, 1050, false}, false},
                                           PlacementCase{"larger_than_any_display", {0, 0, 2560, 1440, false}, false},
                                           PlacementCase{"on_a_display_that_is_gone", {4000, 100, 800, 600, false}, false},
                                           PlacementCase{"mostly_off_screen", {1700, 900, 900, 900, false}, false},
                                           PlacementCase{"empty", {0, 0, 0, 0, false}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppHost, HeadlessFullScreenIsOnlyAFlagAndTheHostsKeysAreF11AndAltEnter) {
    Engine::AppHost host(Headless());
    // A headless host has no window and so no placement to store.
    EXPECT_FALSE(host.CurrentPlacement().has_value());
    host.SetFullscreen(true);
    EXPECT_TRUE(host.IsFullscreen());
    using Engine::Key;
    EXPECT_TRUE(Engine::AppHost::IsFullscreenKey(Key::F11, {}));
    EXPECT_TRUE(Engine::AppHost::IsFullscreenKey(Key::Enter, {.alt = true}));
    EXPECT_FALSE(Engine::AppHost::IsFullscreenKey(Key::Enter, {}));
    // Modifiers have to match exactly: an extra Ctrl or Shift turns the shortcut off.
    EXPECT_FALSE(Engine::AppHost::IsFullscreenKey(Key::Enter, {.ctrl = true, .alt = true}));
    EXPECT_FALSE(Engine::AppHost::IsFullscreenKey(Key::F11, {.shift = true}));
    EXPECT_THROW(host.Resize(0, 10), Engine::ArgumentOutOfRangeException);
}

}  // namespace

struct FirstSizeCase {
    const char* name;
    int usableWidth, usableHeight;
    int minimumWidth, minimumHeight;
    std::array<int, 2> size;
};

class AppHostFirstWindow : public ::testing::TestWithParam<FirstSizeCase> {};

// The first window on a desktop takes most of its height in the game's upright shape;
// the smallest window still holds where the display has room for it.
TEST_P(AppHostFirstWindow, TakesMostOfTheDisplaysHeightInAnUprightShape) {
    const auto& c = GetParam();
    EXPECT_EQ(Engine::AppHost::FirstWindowSize(c.usableWidth, c.usableHeight, c.minimumWidth, c.minimumHeight), c.size);
}

INSTANTIATE_TEST_SUITE_P(AppHost, AppHostFirstWindow,
                         ::testing::Values(FirstSizeCase{"full_hd_with_a_panel", 1920, 1040, 320, 480, {636, 884}},
                                           FirstSizeCase{"a_laptop", 1366, 728, 320, 480, {446, 619}},
                                           FirstSizeCase{"four_k_at_twice", 3840, 2100, 640, 960, {1285, 1785}},
                                           FirstSizeCase{"an_upright_display", 1080, 1880, 320, 480, {972, 1598}},
                                           FirstSizeCase{"lower_than_the_smallest_window", 1600, 500, 320, 480, {320, 480}},
                                           FirstSizeCase{"smaller_than_the_smallest_window", 300, 400, 320, 480, {300, 400}}),
                         [](const auto& info) { return std::string(info.param.name); });
