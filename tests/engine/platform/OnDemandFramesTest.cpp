// The host runs and draws frames only when something asks for them, on the manual clock
// of a headless host that plays the window loop's choices (RunOnDemand).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AppHost.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// A still screen: a backdrop, a label and a button with a colour-tint hover.
struct IdleScene {
    IdleScene() : host(Options()) {
        auto* root = GameObject::Create(host.GetRuntime(), "Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<Image>()->SetColor(Color::FromBytes(0xF4, 0xF1, 0xEA));
        auto* text = GameObject::Create("Clock", root);
        RectTransform::Of(*text).Set(AnchorPreset::TopStretch, {0, 40});
        label = text->AddComponent<Label>("0");
        auto* buttonObject = GameObject::Create("Button", root);
        RectTransform::Of(*buttonObject).Set(AnchorPreset::Center, {120, 48});
        buttonObject->AddComponent<Image>()->SetColor(Color::FromBytes(0x30, 0x60, 0xC0));
        button = buttonObject->AddComponent<Button>();
        host.Step();
        host.RunOnDemand(1.0);  // whatever the first frames settle
    }
    static AppHostOptions Options() {
        AppHostOptions o;
        o.headless = true;
        o.width = 200;
        o.height = 300;
        return o;
    }
    std::uint64_t DrawnDuring(double seconds) {
        std::uint64_t before = host.FramesDrawn();
        host.RunOnDemand(seconds);
        return host.FramesDrawn() - before;
    }
    std::int64_t Ticks() const { return const_cast<AppHost&>(host).GetRuntime().GetTime().FrameCount(); }

    AppHost host;
    Label* label = nullptr;
    Button* button = nullptr;
};

TEST(OnDemandFrames, AnIdleSceneDrawsOnlyTheFramesItsTimersAskFor) {
    IdleScene scene;
    EXPECT_EQ(scene.DrawnDuring(5.0), 0u) << "nothing scheduled, nothing drawn";
    EXPECT_TRUE(std::isinf(scene.host.SecondsUntilNextFrame()));

    // A clock label changing once a second, and a timer that changes nothing visible.
    int seconds = 0, quiet = 0;
    auto& tweens = scene.host.GetRuntime().GetTweens();
    tweens.RepeatingTimer(1.0f, [&] { scene.label->SetText(std::to_string(++seconds)); });
    tweens.RepeatingTimer(0.25f, [&] { ++quiet; });
    std::int64_t ticks = scene.Ticks();
    EXPECT_EQ(scene.DrawnDuring(5.02), 5u);
    EXPECT_EQ(seconds, 5);
    EXPECT_EQ(quiet, 20);
    EXPECT_LE(scene.Ticks() - ticks, 2 * 20) << "a frame per timer round and one to see it settle, not 60 a second";
}

TEST(OnDemandFrames, InputAndAnimationsAreDrawnUntilTheySettle) {
    IdleScene scene;
    // Hovering starts the button's tint fade: drawn while it runs, then quiet again.
    scene.host.GetEvents().PointerMove({100, 150});
    EXPECT_GT(scene.DrawnDuring(1.0), 2u);
    EXPECT_EQ(scene.DrawnDuring(3.0), 0u);

    // A running tween draws every step; once complete, nothing more.
    auto* image = scene.button->GetGameObject().GetComponent<Image>();
    scene.host.GetRuntime().GetTweens().To<float>([image] { return image->Alpha(); },
                                                  [image](const float& a) { image->SetAlpha(a); }, 0.2f, 0.5f);
    std::uint64_t drawn = scene.DrawnDuring(1.0);
    EXPECT_GE(drawn, 29u);
    EXPECT_LE(drawn, 32u);
    EXPECT_EQ(scene.DrawnDuring(2.0), 0u);

    // A delayed call that changes the label is drawn when it falls due, not before.
    scene.host.GetRuntime().GetTweens().DelayedCall(1.5f, [&] { scene.label->SetText("late"); });
    EXPECT_NEAR(scene.host.SecondsUntilNextFrame(), 1.5, 1e-3);
    EXPECT_EQ(scene.DrawnDuring(1.4), 0u);
    EXPECT_EQ(scene.DrawnDuring(0.2), 1u);
    EXPECT_EQ(scene.label->Text(), "late");
}

TEST(OnDemandFrames, WindowEventsDrawTheSamePictureAgainExceptWhileHidden) {
    struct Case {
        std::vector<AppHost::WindowEvent> events;
        std::uint64_t drawn;
    };
    const std::vector<Case> cases = {
        {{AppHost::WindowEvent::Exposed}, 1},
        {{AppHost::WindowEvent::Resized}, 1},
        {{AppHost::WindowEvent::Minimized}, 0},
        {{AppHost::WindowEvent::Hidden, AppHost::WindowEvent::Exposed}, 1},
        {{AppHost::WindowEvent::Minimized, AppHost::WindowEvent::Restored}, 1},
    };
    for (const Case& c : cases) {
        IdleScene scene;
        for (AppHost::WindowEvent e : c.events) scene.host.OnWindowEvent(e);
        EXPECT_EQ(scene.DrawnDuring(1.0), c.drawn) << "case " << (&c - cases.data());
    }

    // Hidden, even a running animation draws nothing; shown again, it is drawn.
    IdleScene scene;
    scene.host.OnWindowEvent(AppHost::WindowEvent::Minimized);
    scene.host.GetRuntime().GetTweens().To<float>([] { return 0.0f; }, [&](const float& v) { scene.label->SetText(std::to_string(v)); },
                                                  1.0f, 2.0f);
    EXPECT_EQ(scene.DrawnDuring(1.0), 0u);
    scene.host.OnWindowEvent(AppHost::WindowEvent::Restored);
    EXPECT_GT(scene.DrawnDuring(0.5), 20u);
}

TEST(OnDemandFrames, PostedWorkAndNewComponentsAskForAFrame) {
    const std::vector<std::function<void(IdleScene&)>> askers = {
        [](IdleScene& s) { s.host.GetRuntime().GetDispatcher().Post([&s] { s.label->SetText("posted"); }); },
        [](IdleScene& s) { GameObject::Create("New", &s.label->GetGameObject())->AddComponent<Image>(); },
        [](IdleScene& s) { s.host.GetRuntime().RequestFrame(); },
    };
    for (const auto& ask : askers) {
        IdleScene scene;
        ask(scene);
        EXPECT_EQ(scene.host.SecondsUntilNextFrame(), 0.0) << "asker " << (&ask - askers.data());
    }
}

}  // namespace
