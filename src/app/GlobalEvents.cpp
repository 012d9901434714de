#include "app/GlobalEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

namespace App {

GlobalEvents& GlobalEvents::instance() {
    // A weak reference, so a test's fresh runtime gets a fresh object instead of a
    // pointer into the freed tree of the one before.
    static Engine::WeakRef<GlobalEvents> current;
    if (GlobalEvents* alive = current.Get(); alive && !alive->IsDestroyRequested()) return *alive;
    auto* object = Engine::GameObject::Create("GlobalEvents");
    current = object->AddComponent<GlobalEvents>();
    return *current.Get();
}

}  // namespace App
