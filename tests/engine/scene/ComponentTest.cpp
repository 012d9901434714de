#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/WeakRef.h"
#include "engine/support/CallLog.h"

using Engine::GameObject;
using EngineTest::Calls;
using EngineTest::Recorder;

namespace {

class ComponentLifeCycle : public ::testing::Test {
protected:
    Calls calls;  // outlives the runtime, whose shut-down still records
    Engine::Runtime runtime;
};

TEST_F(ComponentLifeCycle, ActiveObjectRunsAwakeEnableAtOnceAndStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>(calls, "a");
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
    runtime.Tick(0.1f);
    runtime.Tick(0.1f);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifeCycle, InactiveObjectDefersAwakeUntilFirstActivation) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    auto* rec = child->AddComponent<Recorder>(calls, "c");
    runtime.Tick(0.1f);
    EXPECT_TRUE(calls.empty());
    // The child's own flag stays on; only the parent's state makes it inactive in the hierarchy,
    // and that is enough to hold back Awake.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(rec->IsActiveAndEnabled());

    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
    runtime.Tick(0.1f);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(ComponentLifeCycle, DisableAndReenableCallOnlyEnableHooksAndStartOnce) {
    auto* go = GameObject::Create("A");
    auto* rec = go->AddComponent<Recorder>(calls, "a");
    runtime.Tick(0.1f);
    calls.clear();

    rec->SetEnabled(false);
    // A frame with the component disabled adds nothing to the list, so OnEnable directly follows
    // OnDisable below.
    runtime.Tick(0.1f);
    rec->SetEnabled(true);
    runtime.Tick(0.1f);
    // No Tick follows, so switching the object off and on adds just the two enable hooks, with no
    // second Start.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(ComponentLifeCycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    auto* go = GameObject::Create("A");
    auto* rec = go->AddComponent<Recorder>(calls, "a");
    rec->SetEnabled(false);
    runtime.Tick(0.1f);
    rec->SetEnabled(true);
    runtime.Tick(0.1f);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifeCycle, DeactivatingAParentReachesEveryEnabledComponentBelow) {
    auto* root = GameObject::Create("R");
    auto* mid = GameObject::Create("M", root);
    auto* leaf = GameObject::Create("L", mid);
    root->AddComponent<Recorder>(calls, "r");
    auto* m = mid->AddComponent<Recorder>(calls, "m");
    leaf->AddComponent<Recorder>(calls, "l");
    // Already disabled here, so switching off the root has nothing to tell this component, yet the
    // change must still pass through to the leaf below.
    m->SetEnabled(false);
    calls.clear();

    root->SetActive(false);
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "l.OnDisable"}));
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());
    calls.clear();

    // A child switched off by itself stays off when the parent comes back.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(calls, (Calls{"r.OnEnable"}));
}

TEST_F(ComponentLifeCycle, ComponentAddedDuringUpdateJoinsNextFrame) {
    auto* go = GameObject::Create("A");
    auto* rec = go->AddComponent<Recorder>(calls, "a");
    runtime.Tick(0.1f);
    calls.clear();
    rec->onUpdate = [&] {
        rec->onUpdate = nullptr;
        // Awake and OnEnable run nested inside a.Update, before the hook returns; b has no Start
        // or Update until the next frame, where its Start comes ahead of a.Update.
        GameObject::Create("B")->AddComponent<Recorder>(calls, "b");
    };
    runtime.Tick(0.1f);
    runtime.Tick(0.1f);
    EXPECT_EQ(calls, (Calls{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "b.Start", "a.Update", "b.Update",
                            "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(ComponentLifeCycle, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
    EngineTest::LogCapture log;
    auto* a = GameObject::Create("Broken")->AddComponent<Recorder>(calls, "a");
    GameObject::Create("B")->AddComponent<Recorder>(calls, "b");
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    a->onLateUpdate = [] { throw 3; };  // not a std::exception
    runtime.Tick(0.1f);
    EXPECT_TRUE(log.Contains("Update of a component on 'Broken' failed: boom"));
    EXPECT_TRUE(log.Contains("LateUpdate of a component on 'Broken' failed with an exception of unknown type."));
    // The failure stays with one hook: the other component still gets its Update, and the failing
    // one still gets its LateUpdate.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b.Update"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a.LateUpdate"), calls.end());
}

TEST_F(ComponentLifeCycle, FocusAndPauseReachActiveComponentsThenTheEvents) {
    auto* on = GameObject::Create("On");
    on->AddComponent<Recorder>(calls, "on");
    auto* off = GameObject::Create("Off");
    off->AddComponent<Recorder>(calls, "off");
    // Deactivated after its component has woken, so its silence below comes from being inactive
    // and not from never having run Awake.
    off->SetActive(false);
    runtime.FocusChanged.Add([&](bool f) { calls.push_back(f ? "event.Focus(1)" : "event.Focus(0)"); });
    runtime.PauseChanged.Add([&](bool p) { calls.push_back(p ? "event.Pause(1)" : "event.Pause(0)"); });
    calls.clear();

    runtime.RaiseFocus(false);
    runtime.RaisePause(true);
    EXPECT_EQ(calls, (Calls{"on.Focus(0)", "event.Focus(0)", "on.Pause(1)", "event.Pause(1)"}));
    EXPECT_FALSE(runtime.HasFocus());
    EXPECT_TRUE(runtime.IsPaused());
}

// --- destruction ---------------------------------------------------------------------

class ComponentDestruction : public ComponentLifeCycle {};

TEST_F(ComponentDestruction, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    parent->AddComponent<Recorder>(calls, "p");
    child->AddComponent<Recorder>(calls, "c");
    runtime.Tick(0.1f);
    calls.clear();
    // Taken while both objects live, since the raw pointers must not be followed once the Tick
    // below has freed them.
    Engine::WeakRef<GameObject> parentRef(parent), childRef(child);

    parent->Destroy();
    EXPECT_TRUE(parentRef.IsAlive());
    // The request spreads to the child at once, though nothing is freed before the frame ends.
    EXPECT_TRUE(child->IsDestroyRequested());
    runtime.Tick(0.1f);
    // Destroyed objects get no more frames; disable hooks run before any destroy hook.
    EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(runtime.GetScene().RootCount(), 0u);
}

TEST_F(ComponentDestruction, NeverActivatedComponentGetsNoDestroyHook) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>(calls, "a");
    // Awake never ran, so there is nothing for OnDisable or OnDestroy to undo and neither is
    // called.
    go->Destroy();
    runtime.Tick(0.1f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ComponentDestruction, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("A");
    auto* rec = go->AddComponent<Recorder>(calls, "a");
    Engine::WeakRef<Recorder> ref(rec);
    runtime.Tick(0.1f);
    calls.clear();
    rec->Destroy();
    // A repeated request changes nothing: the hooks below appear once each.
    rec->Destroy();
    runtime.Tick(0.1f);
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(go->ComponentCount(), 0u);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(ComponentDestruction, ObjectDestroyedEarlierInTheFrameGetsNoUpdate) {
    // Created first and so updated first; the victim's Update would otherwise run before the
    // request reaches it.
    auto* killer = GameObject::Create("K")->AddComponent<Recorder>(calls, "k");
    auto* victim = GameObject::Create("V");
    victim->AddComponent<Recorder>(calls, "v");
    runtime.Tick(0.1f);
    calls.clear();
    killer->onUpdate = [&] { victim->Destroy(); };
    runtime.Tick(0.1f);
    EXPECT_EQ(calls, (Calls{"k.Update", "k.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(ComponentDestruction, DestroyHooksMayDestroyAndBuildMoreWithinTheSameFlush) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* recA = a->AddComponent<Recorder>(calls, "a");
    b->AddComponent<Recorder>(calls, "b");
    recA->onDestroy = [&] {
        b->Destroy();
        // A late child of the dying object goes with it and never starts.
        GameObject::Create("Late", a)->AddComponent<Recorder>(calls, "late");
    };
    calls.clear();
    a->Destroy();
    runtime.Tick(0.1f);
    EXPECT_EQ(calls, (Calls{"b.Start", "b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(runtime.GetScene().RootCount(), 0u);
}

TEST_F(ComponentDestruction, RuntimeShutDownDestroysTheWholeTree) {
    // Declared outside the block, because the inner runtime's shut-down writes to it.
    Calls shutdown;
    {
        Engine::Runtime inner;
        auto* root = GameObject::Create("R");
        root->AddComponent<Recorder>(shutdown, "r");
        GameObject::Create("C", root)->AddComponent<Recorder>(shutdown, "c");
        shutdown.clear();
    }
    EXPECT_EQ(shutdown, (Calls{"r.OnDisable", "c.OnDisable", "r.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(&Engine::Runtime::Current(), &runtime);
}

}  // namespace
