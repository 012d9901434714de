/*
 * Checks how a button turns pointer and key events into clicks and how its state tints the image
 * beside it. The fixture builds a scene with one centred button, counts clicks through its event
 * and shortens the set of colours to check by changing just the pressed one and the fade time.
 * Events go in through the scene's event system and act at once, while tint fades need frames to
 * advance.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

using Engine::Color;
using Engine::PointerButton;
using Engine::UI::AnchorPreset;
using Engine::UI::Button;
using Engine::UI::SelectionState;

namespace {

// The scene is declared first, so it exists when the constructor body fills in the three pointers,
// which have no initial value of their own.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        object = scene.Add("Play", AnchorPreset::Center, {200, 60});
        image = object->AddComponent<Engine::UI::Image>();
        button = object->AddComponent<Button>();
        button->OnClick.Add([this] { ++clicks; });
        Engine::UI::ColorBlock colors;
        // Half grey makes a fade from white easy to follow: its midpoint is 0.75. The other states
        // keep their default colours, which the tests expect as 0.96 and 0.78.
        colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        colors.fadeDuration = 0.2f;
        button->SetColors(colors);
        scene.Frame();
    }

    EngineTest::UiTestScene scene;
    Engine::GameObject* object;
    Engine::UI::Image* image;
    Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, PrimaryTapClicksSecondaryDoesNot) {
    scene.Tap({200, 400});
    EXPECT_EQ(clicks, 1);
    scene.events.PointerDown({200, 400}, PointerButton::Secondary);
    scene.events.PointerUp({200, 400}, PointerButton::Secondary);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableByItselfOrByAGroupAboveIgnoresTaps) {
    button->SetInteractable(false);
    scene.Tap({200, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    // Makes the button itself interactable again, so that the group on the canvas is the only
    // thing left to block the second tap.
    button->SetInteractable(true);
    scene.canvasObject->AddComponent<Engine::UI::CanvasGroup>()->SetInteractable(false);
    scene.Tap({200, 400});
    EXPECT_EQ(clicks, 0);
    // 0.3 s outlasts the fade of 0.2 s. The comparison below is exact, so a fade has to end on its
    // target colour.
    for (int i = 0; i < 3; ++i) scene.Frame(0.1f);
    EXPECT_EQ(image->Tint(), (Color{0.78f, 0.78f, 0.78f, 0.5f}));
}

TEST_F(ButtonTest, PressedTintFadesInUnscaledTime) {
    scene.runtime.GetTime().SetTimeScale(0);  // a paused game
    scene.events.PointerDown({200, 400});
    // With the time scale at 0, a fade on scaled time would still be white here.
    scene.Frame(0.1f);
    EXPECT_NEAR(image->Tint().r, 0.75f, 1e-3f);  // half way from white to 0.5
    scene.Frame(0.1f);
    EXPECT_NEAR(image->Tint().r, 0.5f, 1e-3f);
    scene.events.PointerUp({200, 400});
    for (int i = 0; i < 3; ++i) scene.Frame(0.1f);
    EXPECT_NEAR(image->Tint().r, 0.96f, 1e-3f);  // selected after the press
}

TEST_F(ButtonTest, SubmitClicksAndFlashesThePressedLook) {
    // The key press carries no position, so selection decides which button receives it.
    button->Select();
    scene.events.KeyDown(Engine::Key::Enter);
    EXPECT_EQ(clicks, 1);
    // No frame has run since the key press: the pressed colour is shown at once instead of being
    // faded in.
    EXPECT_NEAR(image->Tint().r, 0.5f, 1e-3f);
    for (int i = 0; i < 6; ++i) scene.Frame(0.1f);
    EXPECT_NEAR(image->Tint().r, 0.96f, 1e-3f);
}

TEST_F(ButtonTest, DisabledComponentNeitherClicksNorKeepsItsTint) {
    scene.events.PointerDown({200, 400});
    button->SetEnabled(false);
    // The press began while the button was enabled, but the release must no longer count as a
    // click. The tint is back to white without a frame in between.
    scene.events.PointerUp({200, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->Tint(), Color::White());
}

}  // namespace
