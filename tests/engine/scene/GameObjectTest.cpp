#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/support/CallLog.h"

using Engine::GameObject;
using EngineTest::Calls;
using EngineTest::Recorder;

namespace {

class Marker : public Engine::Component {
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};
// Derived from Marker so that lookups by the base type can be seen to find it as well.
class SpecialMarker : public Marker {
public:
    SpecialMarker() : Marker(99) {}
};

class GameObjectTree : public ::testing::Test {
protected:
    Calls calls;  // outlives the runtime, whose shut-down still records
    Engine::Runtime runtime;
};

std::vector<std::string> ChildNames(const GameObject& o) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) names.push_back(o.GetChild(i)->Name());
    return names;
}

TEST_F(GameObjectTree, ObjectsWithoutParentAreRootsOfTheCurrentRuntime) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    EXPECT_EQ(&a->GetRuntime(), &runtime);
    EXPECT_EQ(runtime.GetScene().RootCount(), 1u);
    EXPECT_EQ(b->Parent(), a);
    // A scene path starts with the root's own name, unlike GameObject::Find, whose path starts at
    // the children.
    EXPECT_EQ(runtime.GetScene().Find("A/B"), b);
}

TEST_F(GameObjectTree, SiblingOrderMovesAndClamps) {
    auto* p = GameObject::Create("P");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
    p->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(*p), (std::vector<std::string>{"d", "a", "b", "c"}));
    // The index is the final place: d leaves slot 0 and ends at slot 2, giving a, b, d, c.
    p->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(*p), (std::vector<std::string>{"a", "b", "d", "c"}));
    // With four children the index 100 is clamped to 3; GetChild, in contrast, throws for an index
    // past the end.
    p->GetChild(0)->SetSiblingIndex(100);
    EXPECT_EQ(ChildNames(*p), (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(p->Find("c")->GetSiblingIndex(), 2u);
    EXPECT_THROW(p->GetChild(4), Engine::ArgumentOutOfRangeException);
}

TEST_F(GameObjectTree, FindFollowsNamePathsIncludingInactiveChildren) {
    auto* root = GameObject::Create("Root");
    auto* panel = GameObject::Create("Panel", root);
    auto* ok = GameObject::Create("Ok", GameObject::Create("Buttons", panel));
    panel->SetActive(false);
    struct Case {
        const char* path;
        GameObject* expected;
    } cases[] = {{"Panel/Buttons/Ok", ok}, {"Panel", panel}, {"Panel/Nope", nullptr},
                 {"Panel//Ok", nullptr},   {"Ok", nullptr},  {"", nullptr}};
    for (const auto& c : cases) EXPECT_EQ(root->Find(c.path), c.expected) << c.path;
}

TEST_F(GameObjectTree, ReparentingRefusesCyclesAndForeignRuntimes) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    auto* c = GameObject::Create("C", b);
    // a would become its own descendant through b, so the whole chain of ancestors matters and not
    // just the direct parent.
    EXPECT_THROW(a->SetParent(c), Engine::ArgumentException);
    EXPECT_THROW(a->SetParent(a), Engine::ArgumentException);
    {
        Engine::Runtime other;
        auto* stranger = GameObject::Create("S");
        // The stranger belongs to the inner runtime, which is current inside this block, while a
        // belongs to the fixture's.
        EXPECT_THROW(stranger->SetParent(a), Engine::ArgumentException);
    }
    c->SetParent(nullptr);
    EXPECT_EQ(c->Parent(), nullptr);
    EXPECT_EQ(runtime.GetScene().RootCount(), 2u);
    EXPECT_TRUE(b->IsChildOf(*a));
    EXPECT_FALSE(c->IsChildOf(*a));
}

TEST_F(GameObjectTree, ReparentingUnderAnInactiveParentDisablesTheMovedComponents) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* item = GameObject::Create("Item");
    item->AddComponent<Recorder>(calls, "item");
    calls.clear();
    item->SetParent(hidden);
    EXPECT_FALSE(item->ActiveInHierarchy());
    item->SetParent(nullptr);
    EXPECT_TRUE(item->ActiveInHierarchy());
    EXPECT_EQ(calls, (Calls{"item.OnDisable", "item.OnEnable"}));
}

TEST_F(GameObjectTree, ComponentLookupsByTypeAndPlace) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root);
    auto* off = GameObject::Create("Off", mid);
    auto* leaf = GameObject::Create("Leaf", mid);
    auto* offMarker = off->AddComponent<SpecialMarker>();
    auto* leafMarker = leaf->AddComponent<Marker>(7);
    auto* rootMarker = root->AddComponent<Marker>(1);
    off->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marker>(), rootMarker);
    // By default the inactive Off is skipped and the search goes on to Leaf; with true, Off comes
    // first as the earlier sibling.
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(), leafMarker);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(true), offMarker);
    EXPECT_EQ(mid->GetComponentInChildren<SpecialMarker>(), nullptr);
    // The upward search begins at the object itself and then climbs: leaf finds its own marker,
    // while mid has none and gets the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(leafMarker->GetComponent<Marker>(), leafMarker);
    leaf->AddComponent<SpecialMarker>();
    EXPECT_EQ(leaf->GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(leaf->GetComponents<SpecialMarker>().size(), 1u);
}

// Counts the notifications of one object, so the test can tell its own moves from changes around
// it.
struct TestSlot : Engine::TransformSlot {
    int moves = 0;
    void OnHierarchyChanged(GameObject&) override { ++moves; }
};

TEST_F(GameObjectTree, TransformSlotComesFromTheFactoryAndHearsMoves) {
    // Installed before the first Create, so that the objects below get a TestSlot.
    runtime.GetScene().SetTransformFactory([](GameObject&) { return std::make_unique<TestSlot>(); });
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* slot = b->GetTransform<TestSlot>();
    ASSERT_NE(slot, nullptr);
    b->SetParent(a);
    GameObject::Create("C", a);
    b->SetAsLastSibling();
    // One for the new parent and one for the sibling move; creating C beside b does not count.
    EXPECT_EQ(slot->moves, 2);
    EXPECT_NE(a->GetTransformSlot(), nullptr);
}

// --- walking the tree ------------------------------------------------------------------

class SceneWalkRules : public GameObjectTree {};

TEST_F(SceneWalkRules, ReparentingDuringUpdateIsAppliedWhenThePhaseEnds) {
    auto* target = GameObject::Create("Target");
    auto* item = GameObject::Create("Item");
    auto* rec = item->AddComponent<Recorder>(calls, "item");
    runtime.Tick(0.1f);
    GameObject* parentSeenInside = target;
    rec->onUpdate = [&] {
        rec->onUpdate = nullptr;
        item->SetParent(target);
        parentSeenInside = item->Parent();
    };
    rec->onLateUpdate = [&] {
        rec->onLateUpdate = nullptr;
        calls.push_back(item->Parent() == target ? "moved" : "not moved");
    };
    runtime.Tick(0.1f);
    EXPECT_EQ(parentSeenInside, nullptr);
    EXPECT_EQ(item->Parent(), target);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "moved"), calls.end());
}

TEST_F(SceneWalkRules, DeferredMoveToAParentFreedMeanwhileIsDroppedWithAWarning) {
    EngineTest::LogCapture log;
    auto* doomed = GameObject::Create("Doomed");
    auto* item = GameObject::Create("Item");
    auto* rec = doomed->AddComponent<Recorder>(calls, "d");
    // The move is queued while doomed is being destroyed, so by the time it is applied the target
    // is gone.
    rec->onDestroy = [&] { item->SetParent(doomed); };
    doomed->Destroy();
    runtime.Tick(0.1f);
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_EQ(runtime.GetScene().RootCount(), 1u);
    EXPECT_TRUE(log.Contains("The move of 'Item' to a new parent was dropped"));
}

TEST_F(SceneWalkRules, DestroyImmediateOutsideAWalkFreesAtOnce) {
    auto* a = GameObject::Create("A");
    a->AddComponent<Recorder>(calls, "a");
    Engine::WeakRef<GameObject> ref(a);
    a->DestroyImmediate();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneWalkRules, DestroyImmediateInsideACallbackNamesTheFix) {
    auto* a = GameObject::Create("A");
    auto* rec = a->AddComponent<Recorder>(calls, "a");
    runtime.Tick(0.1f);
    std::string message;
    rec->onUpdate = [&] {
        // Caught here, since an exception that leaves the callback would be logged by the frame
        // and never reach the test.
        try {
            a->DestroyImmediate();
        } catch (const Engine::InvalidOperationException& e) {
            message = e.what();
        }
    };
    runtime.Tick(0.1f);
    EXPECT_NE(message.find("call Destroy()"), std::string::npos) << message;
    EXPECT_TRUE(a->ActiveSelf());
}

TEST_F(SceneWalkRules, ReadOnlyWalkRefusesEveryChange) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    // While this object is in scope the scene counts as being walked, so the changes below must
    // throw.
    Engine::SceneWalk walk(runtime.GetScene(), Engine::SceneWalk::Mode::ReadOnly);
    EXPECT_THROW(GameObject::Create("C"), Engine::InvalidOperationException);
    EXPECT_THROW(a->SetParent(b), Engine::InvalidOperationException);
    EXPECT_THROW(a->SetActive(false), Engine::InvalidOperationException);
    EXPECT_THROW(a->Destroy(), Engine::InvalidOperationException);
    EXPECT_THROW(a->AddComponent<Marker>(), Engine::InvalidOperationException);
    EXPECT_THROW(a->SetAsFirstSibling(), Engine::InvalidOperationException);
    try {
        a->SetActive(false);
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("'A'"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("post it with the main-thread dispatcher"), std::string::npos);
    }
}

TEST_F(SceneWalkRules, ChildMovedOutOfADestroyedParentSurvives) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>(calls, "c");
    runtime.Tick(0.1f);
    calls.clear();
    parent->Destroy();
    // The destroy request has already reached the child; leaving the parent before the frame's
    // flush withdraws it.
    child->SetParent(nullptr);
    runtime.Tick(0.1f);
    EXPECT_FALSE(child->IsDestroyRequested());
    EXPECT_EQ(runtime.GetScene().RootCount(), 1u);
    EXPECT_EQ(calls, (Calls{"c.Update", "c.LateUpdate"}));
}

}  // namespace
