/*
 * Drives one toggle by tap, key and setter, and checks that its state, its checkmark and the list
 * of announced changes stay in step.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

using Engine::UI::AnchorPreset;
using Engine::UI::Toggle;

namespace {

TEST(Toggle, TapsFlipItAndShowTheCheckmarkOnlyWhileOn) {
    EngineTest::UiTestScene scene;
    auto* object = scene.Add("Sound", AnchorPreset::Center, {60, 30});
    object->AddComponent<Engine::UI::Image>();
    auto* toggle = object->AddComponent<Toggle>();
    auto* tick = scene.Add("Tick", AnchorPreset::Center, {10, 10}, {}, object);
    toggle->SetCheckmark(tick);
    std::vector<bool> heard;
    toggle->ValueChanged.Add([&](bool on) { heard.push_back(on); });
    // The toggle starts off, so attaching the checkmark hides it at once.
    EXPECT_FALSE(tick->ActiveSelf());

    // The middle of the 400 x 800 screen, where the toggle sits.
    scene.Tap({200, 400});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(tick->ActiveSelf());
    // A secondary press must do nothing. If it flipped the toggle, Space would turn it on again
    // and the list would hold a third entry.
    scene.events.PointerDown({200, 400}, Engine::PointerButton::Secondary);
    scene.events.PointerUp({200, 400}, Engine::PointerButton::Secondary);
    scene.events.KeyDown(Engine::Key::Space);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // Turns it on silently, so the count below must still be 2 after the ignored tap.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetInteractable(false);
    scene.Tap({200, 400});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(tick->ActiveSelf());
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
