#pragma once

// Services for the components below an object. The composition root puts one on the
// interface root with what the tree's own components use (a themed graphic's colours, a
// label's language table); such a component finds them where it sits instead of through
// a process-wide static, so every test's tree has its own and nothing needs resetting.
//
//     root->AddComponent<Engine::ServiceScope>()->Provide(&themes);     // themes outlive the tree
//     auto* themes = Engine::ServiceScope::Find<QuendaThemesManager>(GetGameObject());
//
// The nearest scope above (or on) an object that provides the type wins, so a subtree
// can be given other services. Nothing is owned: the provider keeps each service alive
// longer than the components that found it. Windows and controllers are not served
// this way: they are handed their services (the window services record, constructor
// arguments).

#include <unordered_map>

#include "engine/scene/Component.h"

namespace Engine {

class ServiceScope final : public Component {
public:
    // Null takes the type out of this scope again.
    template <class T>
    ServiceScope& Provide(T* service) {
        if (service) _services[KeyOf<T>()] = service;
        else _services.erase(KeyOf<T>());
        return *this;
    }

    // This scope's service of type T, or null.
    template <class T>
    T* Get() const {
        auto it = _services.find(KeyOf<T>());
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The service of type T from the nearest scope on object or above it; null when no
    // scope there provides one.
    template <class T>
    static T* Find(const GameObject& object) {
        for (const GameObject* o = &object; o; o = o->Parent())
            for (auto* scope : o->GetComponents<ServiceScope>())
                if (T* service = scope->Get<T>()) return service;
        return nullptr;
    }

private:
    // One address per type; unlike typeid it needs no complete type, so a caller may
    // provide or find a service it knows only by a forward declaration.
    template <class T>
    static const void* KeyOf() {
        static const char key = 0;
        return &key;
    }

    std::unordered_map<const void*, void*> _services;
};

}  // namespace Engine
