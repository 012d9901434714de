/*
 * Tests a button whose badge shows either a number or an icon, built by hand from plain objects.
 * The fixture hands the badge, label and icon to the button through SetParts, and the tests then
 * change the value and the two switches and read back which parts are active.
 */
#include "ui/widgets/CounterButton.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace {

class CounterButtonTest : public ::testing::Test {
protected:
    CounterButtonTest() {
        auto* object = Engine::GameObject::Create("Hint");
        badge = Engine::GameObject::Create("Badge", object);
        text = Engine::GameObject::Create("Count", badge)->AddComponent<Engine::UI::Label>("?");
        icon = Engine::GameObject::Create("Icon", badge);
        button = object->AddComponent<Tovera::UI::CounterButton>();
        button->SetParts(badge, text, icon);
    }
    // Each helper wants one part on and the other off, so a badge showing both or neither fails
    // them both.
    bool ShowsIcon() const { return icon->ActiveSelf() && !text->GetGameObject().ActiveSelf(); }
    bool ShowsNumber() const { return !icon->ActiveSelf() && text->GetGameObject().ActiveSelf(); }

    Engine::Runtime runtime;
    Engine::GameObject* badge;
    Engine::UI::Label* text;
    Engine::GameObject* icon;
    Tovera::UI::CounterButton* button;
};

TEST_F(CounterButtonTest, IconReplacesTheNumberAtZeroAndBelow) {
    struct Case {
        int value;
        bool iconWhenZero;
        bool icon;
        const char* text;
    };
    // The cases share one button, so each also tests the change from the one before, such as 12 as
    // a number to 0 as an icon-free "0". With the icon switch off, -1 is written as it is.
    for (Case c : {Case{0, true, true, ""}, Case{-2, true, true, ""}, Case{3, true, false, "3"}, Case{12, true, false, "12"},
                   Case{0, false, false, "0"}, Case{-1, false, false, "-1"}}) {
        button->SetShowIconWhenZero(c.iconWhenZero);
        button->SetCounterValue(c.value);
        EXPECT_EQ(ShowsIcon(), c.icon) << c.value;
        EXPECT_EQ(ShowsNumber(), !c.icon) << c.value;
        if (!c.icon) {
            EXPECT_EQ(text->Text(), c.text);
        }
    }
}

TEST_F(CounterButtonTest, ADisabledCounterHidesTheBadgeAndComesBackCurrent) {
    button->SetCounterEnabled(false);
    EXPECT_FALSE(badge->ActiveSelf());
    // A value set while the counter is off must not bring the badge back, but it is kept: 5
    // appears once the counter is on again.
    button->SetCounterValue(5);
    EXPECT_FALSE(badge->ActiveSelf());
    button->SetCounterEnabled(true);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(ShowsNumber());
    EXPECT_EQ(text->Text(), "5");
}

// Nothing is set after SetParts, so this pins the defaults: value zero with the icon switched on.
TEST_F(CounterButtonTest, StartsWithTheIconForTheDefaultZero) { EXPECT_TRUE(ShowsIcon()); }

}  // namespace
