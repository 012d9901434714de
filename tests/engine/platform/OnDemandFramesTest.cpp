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
#include "engine/ui/Alignment.h"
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
        // One ordinary step brings the scene up, then a second of on-demand time uses up whatever
        // it still asks for. The counts in the tests therefore start from a quiet host.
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
    // The host's counter runs on from its first frame, so only the difference tells what this
    // stretch drew. Frames that ran without drawing do not show here; Ticks counts those.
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
    // With no timer or tween pending the wait is infinite, not merely long.
    EXPECT_TRUE(std::isinf(scene.host.SecondsUntilNextFrame()));

    // A clock label changing once a second, and a timer that changes nothing visible.
    int seconds = 0, quiet = 0;
    auto& tweens = scene.host.GetRuntime().GetTweens();
    // Both callbacks hold references to locals of this test and keep repeating, so the host must
    // not be run once those locals are gone.
    tweens.RepeatingTimer(1.0f, [&] { scene.label->SetText(std::to_string(++seconds)); });
    tweens.RepeatingTimer(0.25f, [&] { ++quiet; });
    std::int64_t ticks = scene.Ticks();
    // The extra 0.02 seconds puts the fifth second and the twentieth quarter clearly inside the
    // stretch, while the next quarter at 5.25 stays outside. Twenty quiet rounds add no draws,
    // because only the label changes the picture.
    EXPECT_EQ(scene.DrawnDuring(5.02), 5u);
    EXPECT_EQ(seconds, 5);
    EXPECT_EQ(quiet, 20);
    // The one-second timer falls due together with every fourth quarter round, so 20 rounds cover
    // both timers and allow 40 ticks. A steady 60 a second would need about 300.
    EXPECT_LE(scene.Ticks() - ticks, 2 * 20) << "a frame per timer round and one to see it settle, not 60 a second";
}

TEST(OnDemandFrames, InputAndAnimationsAreDrawnUntilTheySettle) {
    IdleScene scene;
    // Hovering starts the button's tint fade: drawn while it runs, then quiet again.
    scene.host.GetEvents().PointerMove({100, 150});
    // The pointer at 100, 150 is the middle of the 200 by 300 screen, inside the centred button.
    // Asking for more than two draws tells a fade from a single change of colour.
    EXPECT_GT(scene.DrawnDuring(1.0), 2u);
    EXPECT_EQ(scene.DrawnDuring(3.0), 0u);

    // A running tween draws every step; once complete, nothing more.
    auto* image = scene.button->GetGameObject().GetComponent<Image>();
    scene.host.GetRuntime().GetTweens().To<float>([image] { return image->Alpha(); },
                                                  [image](const float& a) { image->SetAlpha(a); }, 0.2f, 0.5f);
    std::uint64_t drawn = scene.DrawnDuring(1.0);
    // Half a second at 60 frames a second is about 30 draws; the range leaves room for a step more
    // or less at either end.
    EXPECT_GE(drawn, 29u);
    EXPECT_LE(drawn, 32u);
    EXPECT_EQ(scene.DrawnDuring(2.0), 0u);

    // A delayed call that changes the label is drawn when it falls due, not before.
    scene.host.GetRuntime().GetTweens().DelayedCall(1.5f, [&] { scene.label->SetText("late"); });
    // Nothing else is pending by now, so the wait is the delay itself.
    EXPECT_NEAR(scene.host.SecondsUntilNextFrame(), 1.5, 1e-3);
    // 1.4 seconds stop short of the call at 1.5, and the next 0.2 reach 1.6, so the single draw
    // has to fall in the second stretch.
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
    scene.host.GetRuntime().GetTweens().To<float>([] { return 0.0f; },
                                                  [&](const float& v) { scene.label->SetText(std::to_string(v)); }, 1.0f, 2.0f);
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
        // The host is not run between asking and checking: the request alone must turn the endless
        // wait of an idle scene into zero.
        EXPECT_EQ(scene.host.SecondsUntilNextFrame(), 0.0) << "asker " << (&ask - askers.data());
    }
}

// A screen where pieces animate in several places at once: cells whose colours fade,
// a box gliding over them, a translucent veil fading over a corner, a counter whose text
// changes, and a marker that comes and goes.
struct BusyScene {
    explicit BusyScene(AppHost& host) : host(host) {
        auto& tweens = host.GetRuntime().GetTweens();
        auto* root = GameObject::Create(host.GetRuntime(), "Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<Image>()->SetColor(Color::FromBytes(0xF4, 0xF1, 0xEA));
        for (int i = 0; i < 16; ++i) {
            auto* cell = GameObject::Create("Cell" + std::to_string(i), root);
            // Fractional places, so soft edges fall between pixels.
            RectTransform::Of(*cell).Set(AnchorPreset::TopLeft, {33.5f, 33.5f},
                                         {6.25f + (i % 4) * 36.5f, -(20.75f + (i / 4) * 36.5f)});
            auto* image = cell->AddComponent<Image>();
            image->SetRadius(6);
            image->SetColor(Color::White());
            auto* number = GameObject::Create("Number", cell);
            RectTransform::Of(*number).Set(AnchorPreset::StretchAll);
            number->AddComponent<Label>(std::to_string(i + 1))->SetAlignment(Alignment::MiddleCenter);
            if (i % 5 == 0)
                tweens
                    .To<Color>([image] { return image->GetColor(); }, [image](const Color& c) { image->SetColor(c); },
                               Color::FromBytes(0x20, 0x30, 0x40), 0.3f + 0.1f * i)
                    ->SetLoops(-1, LoopType::Yoyo);
        }
        auto* box = GameObject::Create("Box", root);
        RectTransform& place = RectTransform::Of(*box);
        place.Set(AnchorPreset::TopLeft, {20, 20}, {0, -10});
        box->AddComponent<Image>()->SetRadius(10);
        box->GetComponent<Image>()->SetColor(Color::FromBytes(0xC0, 0x40, 0x30));
        tweens
            .To<Vector2>([&place] { return place.AnchoredPosition(); },
                         [&place](const Vector2& p) { place.SetAnchoredPosition(p); }, Vector2{131.3f, -187.6f}, 0.9f)
            ->SetLoops(-1, LoopType::Yoyo);
        auto* veil = GameObject::Create("Veil", root);
        RectTransform::Of(*veil).Set(AnchorPreset::BottomRight, {70, 60}, {-5, 5});
        auto* veilImage = veil->AddComponent<Image>();
        veilImage->SetColor(Color::FromBytes(0x10, 0x60, 0xA0, 0x80));
        veilImage->SetRadius(12);
        tweens
            .To<float>([veilImage] { return veilImage->Alpha(); }, [veilImage](const float& a) { veilImage->SetAlpha(a); }, 0.05f,
                       0.7f)
            ->SetLoops(-1, LoopType::Yoyo);
        auto* counter = GameObject::Create("Counter", root);
        RectTransform::Of(*counter).Set(AnchorPreset::BottomLeft, {60, 20}, {4, 4});
        label = counter->AddComponent<Label>("0");
        marker = GameObject::Create("Marker", root);
        RectTransform::Of(*marker).Set(AnchorPreset::TopRight, {12, 12}, {-3, -3});
        marker->AddComponent<Image>()->SetRadius(6);
        host.Step();
    }
    // What a frame of the script changes besides the tweens.
    void Change(int frame) {
        if (frame % 7 == 0) label->SetText(std::to_string(frame * 13));
        if (frame % 11 == 0) marker->SetActive(!marker->ActiveSelf());
    }

    AppHost& host;
    Label* label = nullptr;
    GameObject* marker = nullptr;
};

TEST(OnDemandFrames, RedrawingOnlyTheChangedAreaGivesThePictureOfAWholeFrame) {
    AppHostOptions options = IdleScene::Options();
    options.width = 160;
    options.height = 220;
    AppHost partial(options), whole(options);
    // Without a kept picture there would be nothing for a partial redraw to build on, so the
    // comparison would prove nothing.
    ASSERT_TRUE(partial.GetRenderer().KeepsPicture());
    BusyScene a(partial), b(whole);
    // Both hosts advance by the same thirtieth of a second in each round, so their tweens stand at
    // the same point when the pixels are compared. Sixty rounds make two seconds.
    const float step = 1.0f / 30;
    int partialFrames = 0, partialCalls = 0, wholeCalls = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        a.Change(frame);
        b.Change(frame);
        const std::uint64_t before = partial.FramesDrawn();
        partial.RunOnDemand(step);  // redraws only where the frame changed
        whole.Step(step);           // draws everything
        // A round in which partial drew nothing adds to neither sum, so both totals cover the same
        // rounds.
        if (partial.FramesDrawn() > before) {
            ++partialFrames;
            partialCalls += partial.GetRenderer().DrawCallCount();
            wholeCalls += whole.GetRenderer().DrawCallCount();
        }
        // Because of the short circuit, differing is raised only for pixels that differ, and the
        // old value 0 marks the first of them for the message.
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < options.height; ++y)
            for (int x = 0; x < options.width; ++x)
                if (!(partial.GetRenderer().ReadPixel(x, y) == whole.GetRenderer().ReadPixel(x, y)) && differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        // Stops at the first bad frame: each partial picture builds on the one before, so a wrong
        // pixel could linger and blame later frames.
        ASSERT_EQ(differing, 0) << "frame " << frame << ", first at " << firstX << "," << firstY;
    }
    EXPECT_GE(partialFrames, 55) << "the animations kept asking for frames";
    EXPECT_LT(partialCalls, wholeCalls) << "frames redrew parts, not everything";
}

}  // namespace
