/*
 * Checks that weak references notice when their object or component is freed, which happens at the
 * end of a frame and not at Destroy. Dead, reset and default-made references all hold nothing.
 */
#include "engine/scene/WeakRef.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

using Engine::GameObject;
using Engine::WeakRef;

namespace {

class Probe : public Engine::Component {};

TEST(WeakRef, TellsWhenItsObjectIsFreed) {
    Engine::Runtime runtime;
    auto* go = GameObject::Create("A");
    auto* probe = go->AddComponent<Probe>();
    WeakRef<GameObject> objectRef(go);
    WeakRef<Probe> componentRef(probe);
    WeakRef<GameObject> copy = objectRef;
    EXPECT_EQ(objectRef.Get(), go);
    EXPECT_EQ(componentRef->Name(), "A");

    go->Destroy();
    EXPECT_TRUE(objectRef.IsAlive());  // still there until the frame ends
    // A frame of zero length still carries out pending destruction.
    runtime.Tick(0.0f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_EQ(componentRef.Get(), nullptr);
    // Get gives null for a dead reference, but the arrow operator throws, so a stale use fails
    // with a clear error.
    EXPECT_THROW(objectRef->Name(), Engine::NullReferenceException);
    EXPECT_TRUE(objectRef == copy);
}

TEST(WeakRef, EmptyAndResetReferencesHoldNothing) {
    WeakRef<GameObject> none;
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_FALSE(none);
    Engine::Runtime runtime;
    WeakRef<GameObject> ref(GameObject::Create("A"));
    ref.Reset();
    EXPECT_FALSE(ref.IsAlive());
}

}  // namespace
