#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/MainThreadDispatcher.h"
#include "services/native/ApplicationUtils_Desktop.h"
#include "services/native/FakeApplicationUtils.h"
#include "services/native/NativeDialogBuilder_Desktop.h"
#include "services/native/NativeUtil.h"
#include "services/native/RateUsProvider_Desktop.h"
#include "services/native/ScreenUtils_Desktop.h"
#include "services/native/StatusBarUtils_Desktop.h"

using namespace Tovera::NativeUtils;
using Tovera::RateUs::RateUsProvider_Desktop;

namespace {

// Hooks whose message box answers later, from a thread of its own, as a platform may.
struct DialogPlatform {
    std::shared_ptr<Engine::MainThreadDispatcher> dispatcher = std::make_shared<Engine::MainThreadDispatcher>();
    std::vector<NativeMessageBox> boxes;
    std::vector<std::function<void(NativeDialogResult)>> answers;

    // The message box hook records the box, keeps the answer callback and returns at once, leaving
    // the dialog open. It captures this, so the platform object must outlive any builder that uses
    // these hooks.
    DesktopNativeHooks Hooks() {
        DesktopNativeHooks hooks;
        hooks.dispatcher = dispatcher;
        hooks.showMessageBox = [this](const NativeMessageBox& box, std::function<void(NativeDialogResult)> answer) {
            boxes.push_back(box);
            answers.push_back(std::move(answer));
        };
        return hooks;
    }
    // Joining the thread means the answer has been handed over by the time this returns, so the
    // checks that follow do not race with it. The callback is copied, not moved out, which lets a
    // test answer the same box twice.
    void AnswerFromAnotherThread(std::size_t index, NativeDialogResult result) {
        std::thread([answer = answers.at(index), result] { answer(result); }).join();
    }
};

}  // namespace

TEST(NativeDialogBuilder_Desktop, AnswersArriveOnTheMainThreadWithTheButtonPressed) {
    for (auto result : {NativeDialogResult::Positive, NativeDialogResult::Negative, NativeDialogResult::Cancelled}) {
        DialogPlatform platform;
        NativeDialogBuilder_Desktop dialog(platform.Hooks());
        std::vector<NativeDialogResult> heard;
        dialog.SetMessage("Rate us?").SetPositiveButton("Yes").SetNegativeButton("Later").SetCanceledOnTouchOutside(false);
        dialog.Show([&](NativeDialogResult r) { heard.push_back(r); });

        // Stops here if no box was shown, since the lines below index the first one.
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].message, "Rate us?");
        EXPECT_EQ(platform.boxes[0].positiveButton, "Yes");
        EXPECT_EQ(platform.boxes[0].negativeButton, "Later");
        EXPECT_FALSE(platform.boxes[0].canceledOnTouchOutside);

        platform.AnswerFromAnotherThread(0, result);
        EXPECT_TRUE(heard.empty()) << "delivered off the main thread";
        platform.dispatcher->RunPending();
        EXPECT_EQ(heard, std::vector<NativeDialogResult>{result});

        // A second answer from a confused platform is not heard.
        platform.AnswerFromAnotherThread(0, NativeDialogResult::Positive);
        platform.dispatcher->RunPending();
        EXPECT_EQ(heard.size(), 1u);
    }
}

TEST(NativeDialogBuilder_Desktop, TouchOutsideIsAllowedByDefaultAndNeutralIsNeverReported) {
    DialogPlatform platform;
    NativeDialogBuilder_Desktop dialog(platform.Hooks());
    std::optional<NativeDialogResult> heard;
    dialog.Show([&](NativeDialogResult r) { heard = r; });
    EXPECT_TRUE(platform.boxes.at(0).canceledOnTouchOutside);
    // Neutral has no button in this dialog, so it arrives as Cancelled.
    platform.answers.at(0)(NativeDialogResult::Neutral);
    platform.dispatcher->RunPending();
    EXPECT_EQ(heard, NativeDialogResult::Cancelled);
}

TEST(NativeDialogBuilder_Desktop, WithoutAMessageBoxTheQuestionCountsAsDismissed) {
    auto dispatcher = std::make_shared<Engine::MainThreadDispatcher>();
    DesktopNativeHooks hooks;
    hooks.dispatcher = dispatcher;
    // With no showMessageBox hook there is nobody to ask, yet the caller still gets an answer, and
    // through the dispatcher like any other.
    NativeDialogBuilder_Desktop dialog(hooks);
    std::optional<NativeDialogResult> heard;
    dialog.Show([&](NativeDialogResult r) { heard = r; });
    dispatcher->RunPending();
    EXPECT_EQ(heard, NativeDialogResult::Cancelled);

    DialogPlatform platform;
    NativeDialogBuilder_Desktop silent(platform.Hooks());
    // An empty completion is accepted. The answer then queues nothing, which RunPending shows by
    // returning 0.
    silent.Show({});
    platform.answers.at(0)(NativeDialogResult::Positive);
    EXPECT_EQ(platform.dispatcher->RunPending(), 0u);
}

TEST(NativeDialogBuilder_Desktop, WithoutADispatcherInTheHooksAnswersWaitForTheEnginesNextFrame) {
    DialogPlatform platform;
    DesktopNativeHooks hooks = platform.Hooks();
    // Removing the dispatcher makes the builder fall back on the runtime that is current.
    hooks.dispatcher = nullptr;
    Engine::Runtime runtime;  // the main thread's engine, current when the builder is made
    NativeDialogBuilder_Desktop dialog(hooks);
    std::vector<NativeDialogResult> heard;
    dialog.Show([&](NativeDialogResult r) { heard.push_back(r); });

    platform.AnswerFromAnotherThread(0, NativeDialogResult::Positive);
    EXPECT_TRUE(heard.empty()) << "delivered on the platform's thread";
    // The tick runs the queued answer on this thread, the one the runtime was made on.
    runtime.Tick(0.1f);
    EXPECT_EQ(heard, std::vector<NativeDialogResult>{NativeDialogResult::Positive});

    // The review flow likewise answers on the next frame, never inside RequestDialog.
    hooks.storePageUrl = "https://store.example/quenda";
    hooks.openUrl = [](const std::string&) { return true; };
    RateUsProvider_Desktop provider(hooks);
    bool called = false;
    // A null exception pointer means success, so called becomes true only if the request ended
    // without an error.
    provider.RequestDialog([&](std::exception_ptr error) { called = !error; });
    EXPECT_FALSE(called);
    runtime.Tick(0.1f);
    EXPECT_TRUE(called);
}

TEST(ApplicationUtils_Desktop, HasNoVibratorAndMinimisesOnMoveBack) {
    int minimised = 0;
    DesktopNativeHooks hooks;
    hooks.minimizeWindow = [&] { ++minimised; };
    ApplicationUtils_Desktop app(hooks);
    EXPECT_FALSE(app.HasVibrator());
    // Accepted and ignored, so callers need not check HasVibrator first.
    app.Vibrate(40);
    app.MoveBack();
    EXPECT_EQ(minimised, 1);
    EXPECT_TRUE(app.GetNotificationsEnabledAsync().get());
    EXPECT_NE(app.CreateNativeDialog(), nullptr);

    // Empty hooks are valid: each missing callback has a harmless fallback.
    ApplicationUtils_Desktop bare{DesktopNativeHooks{}};
    bare.MoveBack();  // no window to minimise: nothing happens
    EXPECT_FALSE(bare.DarkThemeAvailable());
    EXPECT_FALSE(bare.GetSystemDarkThemeEnabled());
}

// A phone's browser brings vibration through the hooks: asked once, and a buzz only
// where there is a vibrator and a length to buzz for.
TEST(ApplicationUtils_Desktop, VibratesThroughTheHooksWhereTheDeviceCan) {
    for (const bool device : {false, true}) {
        int asked = 0;
        std::vector<std::int64_t> buzzes;
        DesktopNativeHooks hooks;
        hooks.hasVibrator = [&] {
            ++asked;
            return device;
        };
        hooks.vibrate = [&](std::int64_t ms) { buzzes.push_back(ms); };
        ApplicationUtils_Desktop app(hooks);
        EXPECT_EQ(app.HasVibrator(), device);
        EXPECT_EQ(app.HasVibrator(), device);
        EXPECT_EQ(asked, 1);
        app.Vibrate(40);
        app.Vibrate(0);
        EXPECT_EQ(buzzes, device ? std::vector<std::int64_t>{40} : std::vector<std::int64_t>{}) << device;
    }
}

TEST(ApplicationUtils_Desktop, DarkThemeFollowsTheBuildSettingAndTheDesktopScheme) {
    struct Case {
        std::optional<bool> setting;
        std::optional<bool> scheme;
        bool available;
        bool enabled;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false}, {std::nullopt, true, true, true},
        {std::nullopt, false, true, false},         {false, true, false, true},
        {true, std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        std::optional<bool> scheme = c.scheme;
        int asked = 0;
        DesktopNativeHooks hooks;
        hooks.darkThemeAvailable = c.setting;
        hooks.systemDarkTheme = [&] {
            ++asked;
            return scheme;
        };
        ApplicationUtils_Desktop app(hooks);
        EXPECT_EQ(app.DarkThemeAvailable(), c.available);
        EXPECT_EQ(app.GetSystemDarkThemeEnabled(), c.enabled);

        // Availability is asked once; the scheme itself every time.
        scheme = scheme ? std::optional<bool>(!*scheme) : std::optional<bool>(true);
        const int before = asked;
        EXPECT_EQ(app.DarkThemeAvailable(), c.available);
        EXPECT_EQ(app.GetSystemDarkThemeEnabled(), *scheme);
        EXPECT_EQ(asked, before + 1);
    }
}

TEST(ScreenUtils_Desktop, ViewportIsThePixelSizeOverTheDensityRoundedHalfToEven) {
    struct Case {
        int width, height;
        float density;
        ViewportSizeDp expected;
    };
    // In the first row 1080 / 2.625 is about 411.4 and 2400 / 2.625 about 914.3, giving 411 by
    // 914. The rows at density 2 land exactly on halves, where rounding half up would give 3
    // instead of 2 for a width of 5.
    const Case cases[] = {
        {1080, 2400, 2.625f, {411, 914}},
        {5, 7, 2.0f, {2, 4}},  // 2.5 -> 2, 3.5 -> 4
        {1920, 1080, 1.0f, {1920, 1080}},
        {3, 9, 2.0f, {2, 4}},  // 1.5 -> 2, 4.5 -> 4
    };
    for (const auto& c : cases) {
        DesktopNativeHooks hooks;
        hooks.displayDensity = [&] { return c.density; };
        hooks.screenSizePixels = [&](int& w, int& h) {
            w = c.width;
            h = c.height;
        };
        ScreenUtils_Desktop screen(hooks);
        EXPECT_EQ(screen.Density(), c.density);
        EXPECT_EQ(screen.ViewportSize(), c.expected) << c.width << "x" << c.height;
    }
}

TEST(ScreenUtils_Desktop, ReadsTheDisplayOnceAndRetriesAFailedRead) {
    int densityReads = 0, sizeReads = 0;
    // Zero cannot serve as a divisor for the viewport, so the bridge throws on it and does not
    // remember it.
    float density = 0.0f;
    DesktopNativeHooks hooks;
    hooks.displayDensity = [&] {
        ++densityReads;
        return density;
    };
    hooks.screenSizePixels = [&](int& w, int& h) {
        ++sizeReads;
        w = 800;
        h = 600;
    };
    ScreenUtils_Desktop screen(hooks);
    EXPECT_THROW(screen.Density(), Engine::InvalidOperationException);
    density = 2.0f;
    EXPECT_EQ(screen.Density(), 2.0f);
    // The display now says 3, but the first good reading is kept, so density stays 2 and the
    // viewport is 800 / 2 by 600 / 2.
    density = 3.0f;
    EXPECT_EQ(screen.Density(), 2.0f);
    EXPECT_EQ(screen.ViewportSize(), (ViewportSizeDp{400, 300}));
    EXPECT_EQ(screen.ViewportSize(), (ViewportSizeDp{400, 300}));
    // One failed read plus one good one; the viewport reuses the stored density instead of asking
    // again.
    EXPECT_EQ(densityReads, 2);
    EXPECT_EQ(sizeReads, 1);
}

TEST(StatusBarUtils_Desktop, HasNoHeightAndKeepsItsStateInMemory) {
    StatusBarUtils_Desktop bar;
    int changes = 0;
    bar.StateChanged.Add([&] { ++changes; });
    // There is no status bar on the desktop, so its height is 0 and layouts reserve no room for
    // it.
    EXPECT_EQ(bar.Height(), 0);
    EXPECT_FALSE(bar.Shown());
    EXPECT_EQ(bar.Style(), StatusBarStyle::Default);

    // A style set while hidden is only remembered, and applies at the next show.
    bar.SetStyle(StatusBarStyle::DarkForeground);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bar.Style(), StatusBarStyle::DarkForeground);
    bar.SetShown(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(bar.Shown());
    EXPECT_EQ(bar.Style(), StatusBarStyle::DarkForeground);

    // Restyling a shown bar shows it again; hiding is a change too.
    bar.SetStyle(StatusBarStyle::LightForeground);
    EXPECT_EQ(changes, 2);
    bar.SetShown(false);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(bar.Shown());
    // Hiding does not reset the style; the last one set is still there for the next show.
    EXPECT_EQ(bar.Style(), StatusBarStyle::LightForeground);
}

TEST(RateUsProvider_Desktop, OpensTheStorePageAndReportsTheOutcomeOnTheMainThread) {
    struct Case {
        std::string url;
        bool opens;
        std::optional<std::string> error;
    };
    // An empty address is an error of its own, found before openUrl is tried. That is why the last
    // row fails although its opens flag is true, and why nothing is opened.
    const Case cases[] = {
        {"https://store.example/quenda", true, std::nullopt},
        {"https://store.example/quenda", false, "Cannot open the store page https://store.example/quenda"},
        {"", true, "No store page address is configured"},
    };
    for (const auto& c : cases) {
        auto dispatcher = std::make_shared<Engine::MainThreadDispatcher>();
        std::vector<std::string> opened;
        DesktopNativeHooks hooks;
        hooks.dispatcher = dispatcher;
        hooks.storePageUrl = c.url;
        hooks.openUrl = [&](const std::string& url) {
            opened.push_back(url);
            return c.opens;
        };
        RateUsProvider_Desktop provider(hooks);
        provider.PrepareDialog();
        bool called = false;
        std::optional<std::string> message;
        provider.RequestDialog([&](std::exception_ptr error) {
            called = true;
            // The pointer is null on success, and rethrow_exception must not be given a null one.
            if (!error) return;
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                message = e.what();
            }
        });
        // Even an error known at once is not reported from inside RequestDialog; it waits for the
        // dispatcher.
        EXPECT_FALSE(called);
        dispatcher->RunPending();
        EXPECT_TRUE(called);
        EXPECT_EQ(message, c.error) << c.url;
        EXPECT_EQ(opened.size(), c.url.empty() ? 0u : 1u);

        // A request without a completion has nobody to tell, so nothing is queued whatever the
        // outcome.
        provider.RequestDialog({});
        EXPECT_EQ(dispatcher->RunPending(), 0u);
    }
}

TEST(NativeUtil, BuildsTheDesktopBridgesOverTheHooks) {
    int minimised = 0;
    DesktopNativeHooks hooks;
    hooks.minimizeWindow = [&] { ++minimised; };
    hooks.displayDensity = [] { return 1.5f; };
    hooks.storePageUrl = "https://store.example/q";
    NativeUtil native(hooks);
    native.Application().MoveBack();
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(native.Screen().Density(), 1.5f);
    EXPECT_EQ(native.StatusBar().Height(), 0);
    EXPECT_EQ(native.Hooks().storePageUrl, "https://store.example/q");
    EXPECT_EQ(&native.Application(), &native.Application());
}

// A test's fakes stand in for the bridges they replace; the rest are the desktop forms
// without hooks, which do the harmless thing. Two sets of bridges share nothing.
TEST(NativeUtil, FakesReplaceOnlyTheirBridgeAndEachSetIsItsOwn) {
    auto fake = std::make_unique<QuendaTests::FakeApplicationUtils>();
    auto* application = fake.get();
    NativeUtil withFake(std::move(fake));
    EXPECT_EQ(&withFake.Application(), application);
    EXPECT_EQ(withFake.Screen().Density(), 1.0f);
    EXPECT_FALSE(withFake.StatusBar().Shown());
    EXPECT_TRUE(withFake.Hooks().storePageUrl.empty());

    NativeUtil other;
    other.StatusBar().SetShown(true);
    EXPECT_TRUE(other.StatusBar().Shown());
    EXPECT_FALSE(withFake.StatusBar().Shown());
    EXPECT_NE(&other.Application(), &withFake.Application());
}
