#include "ui/framework/safearea/SafeArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "services/native/NativeUtil.h"
#include "ui/framework/safearea/EmptyRaycastGraphic.h"
#include "ui/framework/safearea/SafeAreaListener.h"

namespace {

using Tovera::UI::SafeAreaListener;

// Tests can write the shown field directly to prepare a state silently, or call SetShown to raise
// the event as well. Only the second reaches a panel that already exists.
class FakeStatusBar final : public Tovera::NativeUtils::IStatusBarUtils {
public:
    std::int32_t Height() override { return height; }
    bool Shown() override { return shown; }
    void SetShown(bool value) override {
        // The value is stored before the event is raised, because handlers ask for it while they
        // run.
        shown = value;
        StateChanged.Raise();
    }
    Tovera::NativeUtils::StatusBarStyle Style() override { return {}; }
    void SetStyle(Tovera::NativeUtils::StatusBarStyle) override {}

    std::int32_t height = 24;
    bool shown = false;
};

class FakeScreen final : public Tovera::NativeUtils::IScreenUtils {
public:
    float Density() override { return 2.0f; }
    // 200 by 400 units at density 2 are the 400 by 800 pixels given to the screen and the scene,
    // so change them together.
    Tovera::NativeUtils::ViewportSizeDp ViewportSize() override { return {200, 400}; }
};

// A 400 x 800 pixel screen at density 2 with a status bar of 24 units (48 pixels), the
// bridges on the canvas as start-up puts them on the interface root.
class SafeArea : public ::testing::Test {
protected:
    SafeArea() {
        Engine::Screen::Set(400, 800, 2.0f);
        scene.canvasObject->AddComponent<Engine::ServiceScope>()->Provide(&native);
        SafeAreaListener::instance().FollowStatusBar(statusBar);
    }

    Engine::UI::RectTransform& Panel(bool conformX = true, bool conformY = true) {
        auto* object = scene.Add("Panel", Engine::UI::AnchorPreset::StretchAll, {});
        object->AddComponent<Tovera::UI::SafeArea>(conformX, conformY);
        return Engine::UI::RectTransform::Of(*object);
    }

    // Before the scene, whose panels reach them.
    Tovera::NativeUtils::NativeUtil native{nullptr, std::make_unique<FakeStatusBar>(), std::make_unique<FakeScreen>()};
    FakeStatusBar* statusBar = static_cast<FakeStatusBar*>(&native.StatusBar());
    EngineTest::UiTestScene scene{400, 800, 2.0f};
};

// Anchors are fractions of the screen from 0 to 1, with y counted from the bottom.
void ExpectAnchors(const Engine::UI::RectTransform& panel, Engine::Vector2 min, Engine::Vector2 max) {
    EXPECT_FLOAT_EQ(panel.AnchorMin().x, min.x);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, min.y);
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, max.x);
    EXPECT_FLOAT_EQ(panel.AnchorMax().y, max.y);
}

TEST_F(SafeArea, PanelFollowsTheInsetsOnTheAxesItConformsTo) {
    // The second inset is the top and the fourth the bottom. The panel's lower anchor is 40 / 800
    // = 0.05 and its upper one (800 - 80) / 800 = 0.9. An axis that does not conform keeps 0 and
    // 1.
    Engine::Screen::SetInsets({20, 80, 20, 40});
    auto& both = Panel();
    ExpectAnchors(both, {20.0f / 400, 40.0f / 800}, {380.0f / 400, 720.0f / 800});
    auto& vertical = Panel(false, true);
    ExpectAnchors(vertical, {0, 40.0f / 800}, {1, 720.0f / 800});
    auto& horizontal = Panel(true, false);
    ExpectAnchors(horizontal, {20.0f / 400, 0}, {380.0f / 400, 1});
}

TEST_F(SafeArea, ShownStatusBarWithoutATopInsetKeepsThePanelBelowIt) {
    statusBar->shown = true;
    auto& panel = Panel();
    // The bar's 24 units are 48 pixels at density 2, so the upper anchor is 752 / 800 = 0.94.
    ExpectAnchors(panel, {0, 0}, {1, (800.0f - 48) / 800});
    auto& free = Panel(true, false);
    ExpectAnchors(free, {0, 0}, {1, 1});  // not conforming vertically: the full height whatever the bar
}

TEST_F(SafeArea, StatusBarChangesAreAppliedAgain) {
    auto& panel = Panel();
    scene.Frame();
    ExpectAnchors(panel, {0, 0}, {1, 1});
    // No frame follows, so the panel must apply the change while the event is being raised.
    statusBar->SetShown(true);
    ExpectAnchors(panel, {0, 0}, {1, (800.0f - 48) / 800});
}

TEST_F(SafeArea, OnlyTheHandedStatusBarIsFollowedAndOnlyPanelsThatReachItKeepClearOfIt) {
    auto& panel = Panel();
    scene.Frame();
    SafeAreaListener::instance().FollowStatusBar(nullptr);
    statusBar->SetShown(true);
    ExpectAnchors(panel, {0, 0}, {1, 1});  // a bar no longer followed announces nothing

    auto* outside = Engine::GameObject::Create("Outside");  // no interface root: no bridges
    Engine::UI::RectTransform::Of(*outside);
    outside->AddComponent<Tovera::UI::SafeArea>();
    ExpectAnchors(Engine::UI::RectTransform::Of(*outside), {0, 0}, {1, 1});
    SafeAreaListener::instance().FollowStatusBar(statusBar);
    statusBar->SetShown(true);
    ExpectAnchors(panel, {0, 0}, {1, (800.0f - 48) / 800});
}

TEST_F(SafeArea, ZeroSizedScreenLeavesTheAnchorsAlone) {
    Engine::Screen::SetInsets({0, 80, 0, 0});
    auto& panel = Panel();
    const auto min = panel.AnchorMin(), max = panel.AnchorMax();
    // Anchors are computed by dividing by the screen size, so a size of zero must leave the last
    // good values in place.
    Engine::Screen::Set(0, 0, 2.0f);
    scene.Frame();
    ExpectAnchors(panel, min, max);
}

TEST_F(SafeArea, ListenerReportsEachChangeOnceInTheNextFrame) {
    std::vector<Engine::Rect> reports;
    SafeAreaListener::instance().Changed.Add([&](Engine::Rect area) { reports.push_back(area); });
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(reports.size(), 1u) << "the first check always reports, later ones only on change";
    Engine::Screen::Set(800, 400, 2.0f);  // rotated
    scene.Frame();
    scene.Frame();
    // This has to stop the test on failure, since reading the last element of an empty list is
    // undefined.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back(), (Engine::Rect{0, 0, 800, 400}));
}

TEST_F(SafeArea, OrientationAloneCountsAsAChange) {
    Engine::Screen::Set(400, 400, 2.0f);  // square: portrait
    int reports = 0;
    SafeAreaListener::instance().Changed.Add([&](Engine::Rect) { ++reports; });
    scene.Frame();
    EXPECT_EQ(reports, 1);
    // Both changes happen between two frames, so the listener never sees the width of 401.
    Engine::Screen::Set(401, 400, 2.0f);
    Engine::Screen::Set(400, 400, 2.0f);
    scene.Frame();
    EXPECT_EQ(reports, 1) << "back to the same facts before the frame: nothing to report";
}

TEST_F(SafeArea, ASecondListenerIsDestroyedAndTheFirstKeepsWorking) {
    SafeAreaListener& first = SafeAreaListener::instance();
    std::vector<std::string> warnings;
    const auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    auto* extra = Engine::GameObject::Create("Extra");
    extra->AddComponent<SafeAreaListener>();
    Engine::Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("SafeAreaListener cannot have multiple instances. This object will be destroyed!"),
              std::string::npos);
    scene.Frame();
    EXPECT_EQ(&SafeAreaListener::instance(), &first);
    int reports = 0;
    first.Changed.Add([&](Engine::Rect) { ++reports; });
    Engine::Screen::SetInsets({0, 10, 0, 0});
    scene.Frame();
    EXPECT_EQ(reports, 1);
}

TEST_F(SafeArea, EmptyRaycastGraphicDrawsNothingButTakesTaps) {
    auto* object = scene.Add("Catcher", Engine::UI::AnchorPreset::StretchAll, {});
    auto* graphic = object->AddComponent<Tovera::UI::EmptyRaycastGraphic>();
    EXPECT_TRUE(graphic->BuildMeshParts({0, 0, 400, 800}, 2.0f).empty());
    // The raycast needs up-to-date rectangles, so the layout runs first. The point tested is the
    // centre of the screen.
    scene.ui.UpdateLayout();
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), object);
}

}  // namespace
