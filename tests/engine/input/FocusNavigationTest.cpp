// Tab and Shift+Tab move the keyboard's focus through the buttons a tap could reach, in
// reading order; Enter presses the focused one; the pointer hides the focus again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

namespace {

using Engine::Key;
using Engine::UI::AnchorPreset;

// A screen-wide "Menu" button under a "Popup" backdrop with three buttons: Ok and Cancel
// side by side, and Close above them; and a cell-like button that Tab must skip.
class FocusNavigation : public ::testing::Test {
protected:
    FocusNavigation() {
        Button(scene.Add("Menu", AnchorPreset::TopLeft, {100, 50}, {60, -30}), "Menu");
        auto* popup = scene.Add("Popup", AnchorPreset::StretchAll, {});
        popup->AddComponent<Engine::UI::Image>();  // the backdrop takes the taps around it
        Button(scene.Add("Cancel", AnchorPreset::Center, {100, 50}, {-60, 0}, popup), "Cancel");
        Button(scene.Add("Ok", AnchorPreset::Center, {100, 50}, {60, 0}, popup), "Ok");
        Button(scene.Add("Close", AnchorPreset::Center, {40, 40}, {80, 100}, popup), "Close");
        Button(scene.Add("Cell", AnchorPreset::Center, {40, 40}, {0, -100}, popup), "Cell")->SetNavigable(false);
        scene.ui.UpdateLayout();
    }

    Engine::UI::Button* Button(Engine::GameObject* object, std::string name) {
        object->AddComponent<Engine::UI::Image>();
        auto* button = object->AddComponent<Engine::UI::Button>();
        button->OnClick.Add([this, name] { pressed.push_back(name); });
        return button;
    }

    std::string Focused() const {
        auto* selected = scene.events.CurrentSelected();
        return selected ? selected->Name() : "none";
    }

    void Press(Engine::Key key, bool shift = false) { scene.events.KeyDown(key, {.shift = shift}); }

    EngineTest::UiTestScene scene;
    std::vector<std::string> pressed;
};

TEST_F(FocusNavigation, TabWalksTheReachableButtonsInReadingOrderAndEnterPressesOne) {
    EXPECT_FALSE(scene.events.FocusVisible());
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        Press(Key::Tab);
        order.push_back(Focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Close", "Cancel", "Ok", "Close"}))
        << "the covered menu and the cell are skipped; the walk wraps";
    EXPECT_TRUE(scene.events.FocusVisible());
    Press(Key::Tab, true);
    Press(Key::Tab, true);
    EXPECT_EQ(Focused(), "Cancel");
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Cancel", "Cancel"}));

    // The pointer takes over: the ring goes.
    scene.Tap({200, 700});
    EXPECT_FALSE(scene.events.FocusVisible());
}

TEST_F(FocusNavigation, AKeyHandlerThatUsesTheKeyKeepsTheEngineOut) {
    Press(Key::Tab);
    std::vector<std::string> heard;
    scene.events.KeyPressed.Add([&](Engine::KeyEventData& key) {
        heard.push_back(std::string(Engine::KeyName(key.key)));
        if (key.key == Key::Enter || key.key == Key::Tab) key.Use();
    });
    Press(Key::Enter);
    Press(Key::Tab);
    Press(Key::Space);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "tab", "space"}));
    EXPECT_EQ(Focused(), "Close") << "the used Tab moved nothing";
    EXPECT_EQ(pressed, (std::vector<std::string>{"Close"})) << "only the Space the handler let through";
}

// A chooser opened from a row and closed again (its buttons destroyed, or only hidden):
// Tab comes back to that row, not to the page's first stop.
TEST(FocusReturn, AfterAPopupClosesTabResumesWhereTheFocusWasBefore) {
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
        EngineTest::UiTestScene page;
        auto button = [&](const char* name, Engine::Vector2 at, Engine::GameObject* parent) {
            Engine::GameObject* object = page.Add(name, AnchorPreset::TopLeft, {100, 40}, at, parent);
            object->AddComponent<Engine::UI::Image>();
            object->AddComponent<Engine::UI::Button>();
        };
        button("Back", {60, -30}, nullptr);
        button("Row", {60, -100}, nullptr);
        button("Next", {60, -170}, nullptr);
        page.ui.UpdateLayout();
        auto focused = [&] { return page.events.CurrentSelected() ? page.events.CurrentSelected()->Name() : "none"; };
        page.events.KeyDown(Key::Tab);
        page.events.KeyDown(Key::Tab);
        ASSERT_EQ(focused(), "Row");

        auto* chooser = page.Add("Chooser", AnchorPreset::StretchAll, {});
        chooser->AddComponent<Engine::UI::Image>();
        button("Choice", {60, -300}, chooser);
        page.ui.UpdateLayout();
        page.events.KeyDown(Key::Tab);
        ASSERT_EQ(focused(), "Choice") << "the covered page is no stop";
        if (destroyed) {
            chooser->Destroy();
            page.Frame();
        } else {
            chooser->SetActive(false);
        }
        page.events.KeyDown(Key::Tab);
        EXPECT_EQ(focused(), "Row");
        page.events.KeyDown(Key::Tab);
        EXPECT_EQ(focused(), "Next") << "from there Tab walks on as before";
    }
}

TEST(KeyNames, EveryKeyHasAPlainNameThatReadsBack) {
    for (int k = static_cast<int>(Key::Escape); k <= static_cast<int>(Key::Z); ++k) {
        const auto key = static_cast<Key>(k);
        ASSERT_FALSE(Engine::KeyName(key).empty()) << k;
        EXPECT_EQ(Engine::KeyFromName(Engine::KeyName(key)), key) << Engine::KeyName(key);
    }
    EXPECT_EQ(Engine::KeyFromName("back"), Key::Escape);
    EXPECT_EQ(Engine::KeyFromName("."), Key::Period);
    EXPECT_FALSE(Engine::KeyFromName("f2").has_value());
    EXPECT_FALSE(Engine::KeyFromName("").has_value());
}

}  // namespace
