#pragma once

// A pointer to a GameObject or Component that knows when its object has been freed:
// Get() returns null from then on. Views keep WeakRefs to objects they do not own, and
// tweens linked to an object use one to die with it.
//
//     Engine::WeakRef<Engine::GameObject> target(object);
//     object->Destroy();  runtime.Tick(dt);   // freed at the end of the frame
//     target.Get() == nullptr;  target.IsAlive() == false;
//
// Between Destroy() and the end of the frame the object still exists; ask
// IsDestroyRequested() when that matters.

#include <memory>

#include "engine/core/Exceptions.h"

namespace Engine {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object) {  // implicit, like assigning a pointer
        if (object) _life = object->LifeToken();
    }

    T* Get() const { return _life.expired() ? nullptr : _object; }
    bool IsAlive() const { return !_life.expired(); }
    explicit operator bool() const { return IsAlive(); }

    // Throws NullReferenceException when the object is gone, instead of crashing.
    T* operator->() const {
        T* object = Get();
        if (!object) throw NullReferenceException("The object of this reference has been destroyed.");
        return object;
    }
    T& operator*() const { return *operator->(); }

    void Reset() {
        _object = nullptr;
        _life.reset();
    }

    // Compares the objects referred to, alive or not.
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a._object == b._object; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace Engine
