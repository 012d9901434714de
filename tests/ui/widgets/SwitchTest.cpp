#include "ui/widgets/Switch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/TempPreferences.h"
#include "data/settings/SettingsProvider.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"
#include "services/native/FakeApplicationUtils.h"
#include "services/native/NativeUtil.h"
#include "ui/widgets/QuendaSwitch.h"

using Engine::Color;
using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;
using Tovera::UI::Switch;

namespace {

const Color kOn{0.2f, 0.4f, 0.9f, 1};
const Color kOff{0.8f, 0.8f, 0.8f, 1};

// A 60 x 30 track with a 26 x 26 knob: the knob rests at +-17.
template <class T>
class SwitchScene {
public:
    SwitchScene() {
        auto* object = scene.Add("Switch", AnchorPreset::Center, {60, 30});
        track = object->AddComponent<Engine::UI::Image>();
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        knob = scene.Add("Knob", AnchorPreset::Center, {26, 26}, {}, object);
        // The knob takes no raycasts, so a tap in the middle of the switch is not caught by the
        // knob's own image.
        knob->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        // Deliberately off centre: SetParts has to correct the pivot, or the resting positions
        // would be shifted by half a knob.
        RectTransform::Of(*knob).SetPivot({0.0f, 0.5f});
        sw = object->AddComponent<T>();
        sw->SetColors(kOn, kOff);
        sw->SetParts(track, knob, group);
        // Added after the set-up calls, so the list starts empty for the test. The callback holds
        // this, so a scene must stay where it was built.
        sw->StateChanged.Add([this](bool on) { states.push_back(on); });
        scene.Frame();
    }
    float KnobX() const { return RectTransform::Of(*knob).AnchoredPosition().x; }
    void Tap() { scene.Tap({200, 400}); }

    EngineTest::UiTestScene scene;
    Engine::UI::Image* track;
    Engine::UI::CanvasGroup* group;
    Engine::GameObject* knob;
    T* sw;
    std::vector<bool> states;
};

TEST(Switch, ShowsItsStateAndForcesTheKnobPivotToTheMiddle) {
    SwitchScene<Switch> s;
    // The resting place is half the free width: (60 - 26) / 2 = 17, positive for on. A new switch
    // starts in the on state.
    EXPECT_FLOAT_EQ(s.KnobX(), 17.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*s.knob).Pivot().x, 0.5f);
    EXPECT_EQ(s.track->GetColor(), kOn);
    EXPECT_FLOAT_EQ(s.group->Alpha(), 1.0f);
}

TEST(Switch, TapSlidesAndFadesOverTheAnimationTime) {
    SwitchScene<Switch> s;
    s.Tap();
    EXPECT_FALSE(s.sw->IsOn());
    // The new state is reported at once, before any frame has moved the knob.
    EXPECT_EQ(s.states, std::vector<bool>{false});
    s.scene.Frame(0.1f);
    EXPECT_GT(s.KnobX(), -17.0f);
    EXPECT_LT(s.KnobX(), 17.0f);
    EXPECT_TRUE(s.sw->IsAnimating());
    // Brings the total to 0.25 s, by which time the slide must have ended exactly on its target.
    s.scene.Frame(0.15f);
    EXPECT_FLOAT_EQ(s.KnobX(), -17.0f);
    EXPECT_EQ(s.track->GetColor(), kOff);
}

TEST(Switch, SetWithoutAnimationPlacesAtOnceAndSilentRaisesNothing) {
    SwitchScene<Switch> s;
    // The arguments are the new state, whether to animate, and whether to stay silent.
    s.sw->Set(false, false, true);
    EXPECT_FLOAT_EQ(s.KnobX(), -17.0f);
    EXPECT_EQ(s.track->GetColor(), kOff);
    EXPECT_TRUE(s.states.empty());
    s.sw->SetIsOn(true);  // the property animates and reports
    EXPECT_EQ(s.states, std::vector<bool>{true});
}

TEST(Switch, ANewSetStopsTheRunningAnimation) {
    SwitchScene<Switch> s;
    s.Tap();
    s.scene.Frame(0.05f);
    s.sw->Set(true, false, true);
    // Longer than the rest of the interrupted slide. An animation still running would drag the
    // knob to -17 and the track to the off colour.
    s.scene.Frame(0.3f);
    EXPECT_FLOAT_EQ(s.KnobX(), 17.0f);
    EXPECT_EQ(s.track->GetColor(), kOn);
}

TEST(Switch, ColorWritesRepaintSilentlyOnlyWhenTheColorDiffers) {
    SwitchScene<Switch> s;
    s.track->SetColor(Color::Black());  // a marker: an equal write must not repaint
    s.sw->SetColorOn(kOn);
    EXPECT_EQ(s.track->GetColor(), Color::Black());
    const Color other{0.1f, 0.9f, 0.1f, 1};
    s.sw->SetColorOn(other);
    EXPECT_EQ(s.track->GetColor(), other);
    s.sw->SetColorOff(kOn);  // off colour while on: no visible change
    EXPECT_EQ(s.track->GetColor(), other);
    EXPECT_TRUE(s.states.empty());
}

TEST(Switch, SetColorsAnimatesOnlyWhileSliding) {
    SwitchScene<Switch> s;
    const Color on2{0, 1, 0, 1}, off2{1, 0, 0, 1};
    s.sw->SetColors(on2, off2);
    EXPECT_EQ(s.track->GetColor(), on2) << "at rest: at once";
    s.Tap();
    s.scene.Frame(0.05f);
    // The slide towards off is still under way. It carries on, but must now end at the new off
    // colour instead of off2.
    s.sw->SetColors(kOn, kOff);
    EXPECT_TRUE(s.sw->IsAnimating());
    EXPECT_NE(s.track->GetColor(), kOff);
    s.scene.Frame(0.3f);
    EXPECT_EQ(s.track->GetColor(), kOff);
    // The single report comes from the tap; changing colours adds none.
    EXPECT_EQ(s.states.size(), 1u);
}

TEST(Switch, NotInteractableIgnoresTapsAtInactiveAlpha) {
    SwitchScene<Switch> s;
    s.sw->SetInteractable(false);
    EXPECT_FLOAT_EQ(s.group->Alpha(), 0.5f);
    s.Tap();
    EXPECT_TRUE(s.sw->IsOn());
    EXPECT_TRUE(s.states.empty());
    s.sw->SetInteractable(true);
    EXPECT_FLOAT_EQ(s.group->Alpha(), 1.0f);
}

class QuendaSwitchTest : public ::testing::Test {
protected:
    QuendaSwitchTest() { settings = std::make_unique<Data::SettingsProvider>(prefs.Prefs(), *application); }

    // The bridges where the switch sits, as start-up serves them on the interface root.
    void Serve(SwitchScene<Tovera::UI::QuendaSwitch>& s) {
        s.scene.canvasObject->AddComponent<Engine::ServiceScope>()->Provide(&native);
    }

    QuendaTests::TempPreferences prefs;
    Tovera::NativeUtils::NativeUtil native{std::make_unique<QuendaTests::FakeApplicationUtils>()};
    QuendaTests::FakeApplicationUtils* application = static_cast<QuendaTests::FakeApplicationUtils*>(&native.Application());
    std::unique_ptr<Data::SettingsProvider> settings;
};

TEST_F(QuendaSwitchTest, VibratesOnATapOnlyWithVibrationOnAndAVibrator) {
    struct Case {
        bool vibration, vibrator, interactable, withSettings, withBridges;
        std::size_t vibrations;
    };
    for (Case c : {Case{true, true, true, true, true, 1}, Case{false, true, true, true, true, 0},
                   Case{true, false, true, true, true, 0}, Case{true, true, false, true, true, 0},
                   Case{true, true, true, false, true, 0}, Case{true, true, true, true, false, 0}}) {
        SwitchScene<Tovera::UI::QuendaSwitch> s;
        if (c.withBridges) Serve(s);
        settings->SetVibration(c.vibration);
        application->hasVibrator = c.vibrator;
        application->vibrations.clear();
        if (c.withSettings) s.sw->SetSettings(settings.get());
        s.sw->SetInteractable(c.interactable);
        s.Tap();
        EXPECT_EQ(s.sw->IsOn(), !c.interactable);
        ASSERT_EQ(application->vibrations.size(), c.vibrations);
        if (c.vibrations) {
            EXPECT_EQ(application->vibrations[0], 30);
        }
    }
}

TEST_F(QuendaSwitchTest, ALockDuringTheStateChangeStopsTheVibration) {
    SwitchScene<Tovera::UI::QuendaSwitch> s;
    Serve(s);
    settings->SetVibration(true);
    s.sw->SetSettings(settings.get());
    s.sw->StateChanged.Add([&](bool) { s.sw->SetInteractable(false); });
    s.Tap();
    EXPECT_TRUE(application->vibrations.empty());
}

}  // namespace
