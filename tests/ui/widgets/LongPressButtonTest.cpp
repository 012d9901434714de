/*
 * Presses and holds a button in a test scene and counts which of its two events come out. A press
 * that is released early ends in a click, while a hold past the threshold raises one long press
 * and suppresses the click on release. Time moves only through the frames a test runs, so hold
 * lengths are exact. The remaining tests interrupt or alter a hold and check that nothing is left
 * over for the next press.
 */
#include "ui/widgets/LongPressButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

using Engine::PointerButton;
using Engine::UI::AnchorPreset;
using Tovera::UI::LongPressButton;

namespace {

class LongPressButtonTest : public ::testing::Test {
protected:
    LongPressButtonTest() {
        auto* object = scene.Add("Cell", AnchorPreset::Center, {100, 100});
        object->AddComponent<Engine::UI::Image>();
        button = object->AddComponent<LongPressButton>();
        button->onClick().Add([this] { ++clicks; });
        button->onLongPress().Add([this] { ++longPresses; });
        scene.Frame();
    }

    // Holds the primary button down for frames of 0.1 s, then releases.
    void Hold(int frames, PointerButton pointer = PointerButton::Primary) {
        scene.events.PointerDown(kCentre, pointer);
        for (int i = 0; i < frames; ++i) scene.Frame(0.1f);
        scene.events.PointerUp(kCentre, pointer);
    }

    // The 100 x 100 button is anchored at the centre, so it spans 50 units each way from this
    // point.
    static constexpr Engine::Vector2 kCentre{200, 400};
    EngineTest::UiTestScene scene;
    LongPressButton* button;
    int clicks = 0;
    int longPresses = 0;
};

TEST_F(LongPressButtonTest, HoldLengthDecidesBetweenTapAndLongPress) {
    struct Case {
        int frames;  // of 0.1 s; the threshold is 0.2 s, checked before each frame's time is added
        int clicks;
        int longPresses;
    };
    // With two frames the checks see 0 s and 0.1 s, and the release comes before 0.2 s is ever
    // checked, so it is a click. The check in the third frame sees 0.2 s and fires.
    for (Case c : {Case{0, 1, 0}, Case{1, 1, 0}, Case{2, 1, 0}, Case{3, 0, 1}, Case{10, 0, 1}}) {
        clicks = longPresses = 0;
        Hold(c.frames);
        // One more frame after the release gives a hold that was not cleared the chance to show up
        // as a late long press.
        scene.Frame(0.1f);
        EXPECT_EQ(clicks, c.clicks) << c.frames << " frames";
        EXPECT_EQ(longPresses, c.longPresses) << c.frames << " frames";
    }
}

TEST_F(LongPressButtonTest, AHoldOfExactlyTheTimeFiresOnceAndSwallowsTheClick) {
    // 0.25 and 0.125 are exact in binary, so two frames add up to precisely the threshold with no
    // rounding error.
    button->SetLongPressTime(0.25f);
    scene.events.PointerDown(kCentre);
    scene.Frame(0.125f);
    scene.Frame(0.125f);  // 0.25 s held: fires on the next frame's check
    EXPECT_EQ(longPresses, 0);
    scene.Frame(0.01f);
    EXPECT_EQ(longPresses, 1);
    for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
    EXPECT_EQ(longPresses, 1) << "no repeat while held";
    scene.events.PointerUp(kCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LongPressButtonTest, ZeroTimeFiresOnTheFirstFrame) {
    button->SetLongPressTime(0.0f);
    scene.events.PointerDown(kCentre);
    scene.Frame(0.0f);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(LongPressButtonTest, CountsUnscaledTime) {
    // Scaled time now stands still, so the hold can only reach its threshold by counting real
    // frame time.
    scene.runtime.GetTime().SetTimeScale(0.0f);
    Hold(3);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(LongPressButtonTest, DisablingLongPressWhileHeldCancelsIt) {
    scene.events.PointerDown(kCentre);
    scene.Frame(0.1f);
    button->SetLongPressEnabled(false);
    // Another 0.5 s passes, more than the threshold, so a hold that was still counting would fire.
    for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
    scene.events.PointerUp(kCentre);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(clicks, 1) << "with long presses off the release is a tap";
}

TEST_F(LongPressButtonTest, LeavingTheButtonCancelsTheLongPress) {
    scene.events.PointerDown(kCentre);
    scene.Frame(0.1f);
    // This point lies outside the button. The pointer stays down, so leaving alone has to end the
    // hold.
    scene.events.PointerMove({10, 10});
    for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
    EXPECT_EQ(longPresses, 0);
    EXPECT_FALSE(button->IsLongPressPending());
}

TEST_F(LongPressButtonTest, SecondaryButtonNeitherHoldsNorClicks) {
    Hold(5, PointerButton::Secondary);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LongPressButtonTest, NotInteractableRaisesNoClick) {
    button->SetInteractable(false);
    Hold(0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LongPressButtonTest, DeactivationForgetsTheHoldAndTheSwallowedClick) {
    Hold(3);
    ASSERT_EQ(longPresses, 1);
    // This press gets no release before the object goes inactive. Were its state kept, the tap
    // after reactivation could be lost or taken for a long press.
    scene.events.PointerDown(kCentre);
    button->GetGameObject().SetActive(false);
    EXPECT_FALSE(button->IsLongPressPending());
    button->GetGameObject().SetActive(true);
    scene.Frame();
    Hold(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(LongPressButtonTest, SubmitClicksAndFlashesThePressedLook) {
    Engine::UI::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.fadeDuration = 0.2f;
    button->SetColors(colors);
    button->OnSubmit();
    EXPECT_EQ(clicks, 1);
    auto* image = button->GetComponent<Engine::UI::Image>();
    // No frame has run since the submit, so the pressed tint has to be there at once, in spite of
    // the 0.2 s fade.
    EXPECT_FLOAT_EQ(image->Tint().r, 0.5f);
    for (int i = 0; i < 10; ++i) scene.Frame(0.1f);
    EXPECT_FLOAT_EQ(image->Tint().r, colors.normalColor.r);
}

}  // namespace
