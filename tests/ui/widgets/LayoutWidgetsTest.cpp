// Tests of the small layout widgets: PxLine, SafeAreaCompensator, HorizontalSwipeController
// and RichTextLinkHandler.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTestScene.h"
#include "services/native/NativeUtil.h"
#include "ui/framework/safearea/SafeAreaListener.h"
#include "ui/widgets/HorizontalSwipeController.h"
#include "ui/widgets/NativeFakes.h"
#include "ui/widgets/PxLine.h"
#include "ui/widgets/RichTextLinkHandler.h"
#include "ui/widgets/SafeAreaCompensator.h"

using Engine::Vector2;
using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

namespace {

// Fake screen and status-bar bridges, served to a tree as start-up serves the real ones
// on the interface root; they must outlive the tree.
class NativeScope {
public:
    void Serve(Engine::GameObject& root) { root.AddComponent<Engine::ServiceScope>()->Provide(&native); }

    Tovera::NativeUtils::NativeUtil native{nullptr, std::make_unique<QuendaTests::FakeStatusBarUtils>(),
                                           std::make_unique<QuendaTests::FakeScreenUtils>()};
    QuendaTests::FakeScreenUtils* screen = static_cast<QuendaTests::FakeScreenUtils*>(&native.Screen());
    QuendaTests::FakeStatusBarUtils* statusBar = static_cast<QuendaTests::FakeStatusBarUtils*>(&native.StatusBar());
};

TEST(PxLine, DividesItsHeightByTheDensity) {
    for (float density : {1.0f, 2.0f, 2.75f}) {
        NativeScope native;
        native.screen->density = density;
        EngineTest::UiTestScene scene;
        native.Serve(*scene.canvasObject);
        auto* line = scene.Add("Line", AnchorPreset::TopStretch, {0, 1});
        line->AddComponent<Tovera::UI::PxLine>();
        EXPECT_FLOAT_EQ(RectTransform::Of(*line).Size().y, 1.0f / density) << density;
    }
}

class SafeAreaCompensatorTest : public ::testing::Test {
protected:
    // A 400 x 800 screen at density 2 with insets of 60 px on top and 40 px at the bottom;
    // the panel fills a parent that sits inside the safe area.
    SafeAreaCompensatorTest() : scene(400, 800, 2.0f) {
        native.screen->density = 2.0f;
        native.Serve(*scene.canvasObject);
        Engine::Screen::Set(400, 800, 2.0f, {0, 60, 0, 40});
        parent = scene.Add("Safe", AnchorPreset::StretchAll, {0, 0});
        panel = scene.Add("Backdrop", AnchorPreset::StretchAll, {0, 0}, {}, parent);
    }
    ~SafeAreaCompensatorTest() override { Tovera::UI::SafeAreaListener::instance().Dispose(); }

    // Adds a new component on each call and runs a frame, so the offsets can be read on return. A
    // test that calls it again must destroy the earlier component first, or two would act on the
    // same panel.
    Tovera::UI::SafeAreaCompensator* Compensate(bool top, bool statusBar, bool bottom) {
        auto* c = panel->AddComponent<Tovera::UI::SafeAreaCompensator>();
        c->SetCompensation(top, statusBar, bottom);
        scene.Frame();
        return c;
    }

    // Declared before the scene so that the fakes are installed first and outlive everything in
    // the scene.
    NativeScope native;
    EngineTest::UiTestScene scene;
    Engine::GameObject* parent;
    Engine::GameObject* panel;
};

TEST_F(SafeAreaCompensatorTest, ReachesOverBothInsets) {
    Compensate(true, false, true);
    auto& rt = RectTransform::Of(*panel);
    EXPECT_FLOAT_EQ(rt.OffsetMax().y, 30.0f);   // 60 px / 2
    EXPECT_FLOAT_EQ(rt.OffsetMin().y, -20.0f);  // 40 px / 2
    EXPECT_FLOAT_EQ(rt.OffsetMin().x, 0.0f);
}

TEST_F(SafeAreaCompensatorTest, TheTopInsetIsAtLeastTheStatusBar) {
    struct Case {
        int statusBarUnits;
        float expectedTop;
    };
    // The 60 px inset is 30 units at density 2, and the larger of that and the bar height wins: 0
    // and 20 leave 30, while 45 replaces it. The bar height is already in units and isn't divided
    // by the density.
    for (Case c : {Case{0, 30.0f}, Case{20, 30.0f}, Case{45, 45.0f}}) {
        native.statusBar->height = c.statusBarUnits;
        auto* comp = Compensate(true, true, false);
        EXPECT_FLOAT_EQ(RectTransform::Of(*panel).OffsetMax().y, c.expectedTop) << c.statusBarUnits;
        // Destroyed, with a frame run after it, so that the next case has only its own component
        // on the panel.
        comp->Destroy();
        scene.Frame();
    }
}

TEST_F(SafeAreaCompensatorTest, FollowsLaterSafeAreaChanges) {
    Compensate(true, false, false);
    // Only the screen changes here, with no new SetCompensation call; 100 px at density 2 gives 50
    // units.
    Engine::Screen::SetInsets({0, 100, 0, 0});
    scene.Frame();
    EXPECT_FLOAT_EQ(RectTransform::Of(*panel).OffsetMax().y, 50.0f);
}

TEST_F(SafeAreaCompensatorTest, AnElementNotStretchedOverItsParentIsLeftAloneWithAnError) {
    // A centred 100 x 100 element has offsets of 50 and -50, and these must be unchanged after the
    // compensator has run.
    RectTransform::Of(*panel).Set(AnchorPreset::Center, {100, 100});
    std::vector<std::string> errors;
    const auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
    Compensate(true, false, true);
    // The sink writes to a local vector, so it is removed before the ASSERT below, which can leave
    // the test early.
    Engine::Log::RemoveSink(sink);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Backdrop"), std::string::npos) << errors[0];
    EXPECT_EQ(RectTransform::Of(*panel).OffsetMax(), Vector2(50, 50));
    EXPECT_EQ(RectTransform::Of(*panel).OffsetMin(), Vector2(-50, -50));
}

TEST(HorizontalSwipeController, ReportsTheHorizontalDistanceInLocalUnits) {
    EngineTest::UiTestScene scene(400, 800, 1.0f);
    auto* page = scene.Add("Page", AnchorPreset::Center, {300, 300});
    RectTransform::Of(*page).SetLocalScale({2, 2});  // local units are half the pixels
    page->AddComponent<Engine::UI::Image>();
    auto* swipe = page->AddComponent<Tovera::UI::HorizontalSwipeController>();
    std::vector<std::string> seen;
    swipe->swipeBegin.Add([&] { seen.push_back("begin"); });
    swipe->drag.Add([&](float dx) { seen.push_back("drag " + std::to_string(static_cast<int>(dx))); });
    swipe->released.Add([&](float dx) { seen.push_back("released " + std::to_string(static_cast<int>(dx))); });
    scene.Frame();
    // The first move covers 40 px, well over the threshold of 5, so it already starts the swipe.
    scene.events.SetDragThreshold(5);
    scene.events.PointerDown({200, 400});
    scene.events.PointerMove({160, 402});
    scene.events.PointerMove({100, 410});
    scene.events.PointerUp({100, 410});
    // Guards the index of the last but one entry below. The checks leave open how many drags are
    // reported in between.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "begin");
    // The pointer went from x = 200 to 100, so -100 px at scale 2 is -50 local units. The distance
    // is counted from the press, not from the last move, and the 10 px of vertical travel plays no
    // part.
    EXPECT_EQ(seen.back(), "released -50");
    EXPECT_EQ(seen[seen.size() - 2], "drag -50");
}

class RichTextLinkHandlerTest : public ::testing::Test {
protected:
    RichTextLinkHandlerTest() {
        auto fake = std::make_unique<Engine::HeadlessPlatform>();
        platform = fake.get();
        // The backend in use before is kept so the destructor can put it back. The plain pointer
        // was taken first because the fake is moved away here.
        previous = Engine::Platform::SetBackend(std::move(fake));
        object = scene.Add("Consent", AnchorPreset::Center, {300, 60});
        label = object->AddComponent<Engine::UI::Label>("See <link=https://example.org/terms>terms</link> here");
        handler = object->AddComponent<Tovera::UI::RichTextLinkHandler>();
        // Lays out the label, whose link rectangles LinkCentre reads.
        scene.Frame();
    }
    ~RichTextLinkHandlerTest() override { Engine::Platform::SetBackend(std::move(previous)); }

    void ClickAt(Vector2 world) {
        Engine::PointerEventData data;
        data.position = data.pressPosition = world;
        handler->OnPointerClick(data);
    }
    Vector2 LinkCentre() const { return RectTransform::Of(*object).TransformPoint(label->Layout().Links().at(0).rect.Center()); }
    std::size_t Opened() const { return platform->Calls().size(); }

    std::unique_ptr<Engine::PlatformBackend> previous;
    Engine::HeadlessPlatform* platform;
    EngineTest::UiTestScene scene;
    Engine::GameObject* object;
    Engine::UI::Label* label;
    Tovera::UI::RichTextLinkHandler* handler;
};

TEST_F(RichTextLinkHandlerTest, OpensTheLinkUnlessTheCallbackRefuses) {
    ClickAt(LinkCentre());
    ASSERT_EQ(Opened(), 1u);
    EXPECT_EQ(platform->Calls()[0].arguments.at(0), "https://example.org/terms");
    std::vector<std::string> asked;
    // The callback gets the link's target as its id and decides by its result. The count of opened
    // links goes 1 with no callback, stays 1 after false and reaches 2 after true.
    handler->SetLinkClick([&](const std::string& id) {
        asked.push_back(id);
        return false;
    });
    ClickAt(LinkCentre());
    EXPECT_EQ(Opened(), 1u);
    EXPECT_EQ(asked, std::vector<std::string>{"https://example.org/terms"});
    handler->SetLinkClick([](const std::string&) { return true; });
    ClickAt(LinkCentre());
    EXPECT_EQ(Opened(), 2u);
}

TEST_F(RichTextLinkHandlerTest, AClickBesideTheLinksDoesNothing) {
    bool asked = false;
    // The assignment also returns true, so a click wrongly taken for a link would both set the
    // flag and open it.
    handler->SetLinkClick([&](const std::string&) { return asked = true; });
    // The label is 300 wide and centred, so -149 lies one unit inside its left edge: on the
    // element, but away from the link.
    ClickAt(RectTransform::Of(*object).TransformPoint({-149, 0}));
    EXPECT_FALSE(asked);
    EXPECT_EQ(Opened(), 0u);
}

}  // namespace
