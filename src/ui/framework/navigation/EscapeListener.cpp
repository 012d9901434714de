#include "ui/framework/navigation/EscapeListener.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

namespace Tovera::UI {

EscapeListener& EscapeListener::Instance() {
    // Weak, so a fresh runtime (each test makes one) gets its own listener.
    static Engine::WeakRef<EscapeListener> current;
    if (EscapeListener* alive = current.Get(); alive && !alive->IsDestroyRequested()) return *alive;
    auto* object = Engine::GameObject::Create("EscapeListener");
    current = object->AddComponent<EscapeListener>();
    return *current.Get();
}

void EscapeListener::Update() {
    const Engine::EventSystem* events = Engine::EventSystem::CurrentOrNull();
    if (events && events->BackPressedThisFrame()) Escape.Raise();
}

}  // namespace Tovera::UI
