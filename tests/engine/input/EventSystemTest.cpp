#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

using Engine::PointerButton;
using Engine::PointerEventData;
using Engine::Vector2;
using Engine::UI::AnchorPreset;

namespace {

// Records every pointer event it hears as "Name.Event".
class Probe : public Engine::Component,
              public Engine::IPointerDownHandler,
              public Engine::IPointerUpHandler,
              public Engine::IPointerClickHandler,
              public Engine::IPointerEnterHandler,
              public Engine::IPointerExitHandler,
              public Engine::IBeginDragHandler,
              public Engine::IDragHandler,
              public Engine::IEndDragHandler,
              public Engine::ISubmitHandler,
              public Engine::ISelectHandler {
public:
    explicit Probe(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
    void OnPointerEnter(PointerEventData&) override { _log.push_back(Name() + ".Enter"); }
    void OnPointerExit(PointerEventData&) override { _log.push_back(Name() + ".Exit"); }
    void OnBeginDrag(PointerEventData&) override { _log.push_back(Name() + ".BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        _log.push_back(Name() + ".Drag");
        lastDelta = e.position - e.pressPosition;
    }
    void OnEndDrag(PointerEventData&) override { _log.push_back(Name() + ".EndDrag"); }
    void OnSubmit() override { _log.push_back(Name() + ".Submit"); }
    void OnSelect() override { _log.push_back(Name() + ".Select"); }
    Vector2 lastDelta;

private:
    // A secondary button adds "(2)" to the entry, as in "Front.Down(2)"; other buttons leave the
    // name plain.
    void Note(const char* what, const PointerEventData& e) {
        _log.push_back(Name() + "." + what + (e.button == PointerButton::Secondary ? "(2)" : ""));
    }
    std::vector<std::string>& _log;
};

// Two overlapping panels on a 400 x 800 screen: Back fills the screen, Front is a
// 200 x 200 square in its middle (screen 100..300, 300..500).
class EventSystemTest : public ::testing::Test {
protected:
    // Front is added after Back, which makes it the later sibling and so the one on top. The
    // images give raycasts something to hit, and the layout is updated here so that tests can
    // raycast without running a frame first.
    EventSystemTest() {
        back = scene.Add("Back", AnchorPreset::StretchAll, {});
        back->AddComponent<Engine::UI::Image>();
        back->AddComponent<Probe>(log);
        front = scene.Add("Front", AnchorPreset::Center, {200, 200});
        front->AddComponent<Engine::UI::Image>();
        front->AddComponent<Probe>(log);
        scene.ui.UpdateLayout();
    }

    // Hands out the entries so far and leaves the log empty for the next step.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    EngineTest::UiTestScene scene;
    std::vector<std::string> log;
    Engine::GameObject* back;
    Engine::GameObject* front;
};

using Calls = std::vector<std::string>;

TEST_F(EventSystemTest, TapGoesToTheTopmostElementOnly) {
    scene.Tap({200, 400});
    EXPECT_EQ(Take(), (Calls{"Front.Enter", "Front.Select", "Front.Down", "Front.Up", "Front.Click"}));
    // The point (50, 50) lies outside Front, which starts at x = 100 and y = 300, so Back takes
    // this tap. Front hears only that the pointer left it, and that comes before Back's Enter.
    scene.Tap({50, 50});
    EXPECT_EQ(Take(), (Calls{"Front.Exit", "Back.Enter", "Back.Select", "Back.Down", "Back.Up", "Back.Click"}));
}

TEST_F(EventSystemTest, LaterSiblingDrawsAndTakesInputOnTop) {
    front->SetAsFirstSibling();
    scene.runtime.Tick(0);  // sibling moves requested outside a walk apply at once
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), back);
    front->SetAsLastSibling();
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), front);
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockLetsTapsThrough) {
    auto* group = front->AddComponent<Engine::UI::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    scene.Tap({200, 400});
    EXPECT_EQ(Take(), (Calls{"Back.Enter", "Back.Select", "Back.Down", "Back.Up", "Back.Click"}));
    // A blocking group over it stops taps again, as does a graphic that takes no hits.
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), front);
    // The group blocks again at this point, so it is the image's own setting that lets the hit
    // fall through to Back.
    front->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), back);
}

TEST_F(EventSystemTest, HiddenAndSwitchedOffCanvasPartsTakeNoInput) {
    front->SetActive(false);
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), back);
    front->SetActive(true);
    auto* nested = front->AddComponent<Engine::UI::Canvas>();
    // Front stays active here. Switching off the canvas on it is enough to take it out of
    // raycasts.
    nested->SetEnabled(false);
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), back);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingAncestor) {
    // The icon has an image but no handler, so it is the object hit while its parent Front gets
    // the click. The last check confirms that the icon really was on top.
    auto* icon = scene.Add("Icon", AnchorPreset::Center, {20, 20}, {}, front);
    icon->AddComponent<Engine::UI::Image>();
    scene.Tap({200, 400});
    Calls calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Front.Click"), calls.end());
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), icon);
}

TEST_F(EventSystemTest, MovingPastTheThresholdIsADragNotAClick) {
    scene.events.PointerDown({200, 400});
    scene.events.PointerMove({204, 400});
    scene.events.PointerMove({230, 400});
    scene.events.PointerMove({260, 400});
    scene.events.PointerUp({260, 400});
    // Three moves give one BeginDrag but only two Drags. Up is reported before EndDrag, and no
    // Click follows once a drag has begun.
    EXPECT_EQ(Take(), (Calls{"Front.Enter", "Front.Select", "Front.Down", "Front.BeginDrag", "Front.Drag", "Front.Drag",
                             "Front.Up", "Front.EndDrag"}));
    // The last move ends at x = 260 and the press was at x = 200, so the delta is 60.
    EXPECT_NEAR(front->GetComponent<Probe>()->lastDelta.x, 60, 1e-3f);
}

TEST_F(EventSystemTest, SmallWobbleStillClicks) {
    scene.events.PointerDown({200, 400});
    // This is about 3.6 pixels from the press (3 across, 2 down), which still counts as holding
    // still.
    scene.events.PointerMove({203, 402});
    scene.events.PointerUp({203, 402});
    Calls calls = Take();
    EXPECT_EQ(calls.back(), "Front.Click");
}

TEST_F(EventSystemTest, ReleaseOverAnotherElementDoesNotClick) {
    front->GetComponent<Probe>()->SetEnabled(false);  // no drag handler under the press
    front->AddComponent<Engine::UI::Image>();
    scene.events.PointerDown({50, 50});
    scene.events.PointerUp({50, 51});
    // Drops the calls of the first press and release, so that a Back.Click from them cannot be
    // counted below.
    Take();
    scene.events.PointerDown({50, 50});
    scene.events.PointerMove({200, 400});
    scene.events.PointerUp({200, 400});
    Calls calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Back.Click"), 0);
}

TEST_F(EventSystemTest, SecondaryButtonIsReportedAsSuch) {
    scene.events.PointerDown({200, 400}, PointerButton::Secondary);
    scene.events.PointerUp({200, 400}, PointerButton::Secondary);
    // There is no Front.Select in the list: a secondary press does not move the selection, unlike
    // a primary one.
    EXPECT_EQ(Take(), (Calls{"Front.Enter", "Front.Down(2)", "Front.Up(2)", "Front.Click(2)"}));
}

// A second button pressed during a press belongs to it: the first button's release
// still ends the press (else a held-looking button stays pressed for good).
TEST_F(EventSystemTest, ASecondButtonDuringAPressDoesNotStealIt) {
    scene.events.PointerDown({200, 400});
    scene.events.PointerDown({200, 400}, PointerButton::Secondary);
    scene.events.PointerUp({200, 400}, PointerButton::Secondary);
    EXPECT_TRUE(scene.events.IsPointerDown());
    scene.events.PointerUp({200, 400});
    EXPECT_FALSE(scene.events.IsPointerDown());
    // The secondary button leaves no "(2)" entries at all, so handlers see one ordinary primary
    // click.
    EXPECT_EQ(Take(), (Calls{"Front.Enter", "Front.Select", "Front.Down", "Front.Up", "Front.Click"}));
}

TEST_F(EventSystemTest, BackKeyIsAFrameFlagAndAnEvent) {
    int raised = 0;
    scene.events.BackPressed.Add([&] { ++raised; });
    EXPECT_FALSE(scene.events.BackPressedThisFrame());
    scene.events.KeyDown(Engine::Key::Escape);
    EXPECT_TRUE(scene.events.BackPressedThisFrame());
    // The event is raised inside KeyDown itself, before any frame runs, while the flag stays set
    // until the next frame clears it.
    EXPECT_EQ(raised, 1);
    scene.Frame();
    EXPECT_FALSE(scene.events.BackPressedThisFrame());
}

TEST_F(EventSystemTest, EnterAndSpaceSubmitTheFocusedElement) {
    scene.events.KeyDown(Engine::Key::Enter);  // nothing focused yet
    EXPECT_TRUE(Take().empty());
    // The tap selects Front, and that selection is what receives the two submits below. Its own
    // calls are then thrown away.
    scene.Tap({200, 400});
    Take();
    scene.events.KeyDown(Engine::Key::Enter);
    scene.events.KeyDown(Engine::Key::Space);
    EXPECT_EQ(Take(), (Calls{"Front.Submit", "Front.Submit"}));
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyAreCalledOn) {
    // Sits beside the probe on Front and destroys the object whose handler is running, while the
    // event system is still in the middle of the press.
    struct Destroyer : Engine::Component, Engine::IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { GetGameObject().Destroy(); }
    };
    front->AddComponent<Destroyer>();
    scene.events.PointerDown({200, 400});
    scene.Frame();
    EXPECT_EQ(scene.ui.RaycastTop({200, 400}), back);
    scene.events.PointerUp({200, 400});  // the pressed object is gone: nothing crashes
    // Back now lies under the pointer and hears Enter, but no Up or Click after it, because the
    // press did not begin on Back.
    EXPECT_EQ(log.back(), "Back.Enter");
}

}  // namespace
