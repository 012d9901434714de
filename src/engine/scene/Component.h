#pragma once

// A piece of behaviour attached to a GameObject. Derive from it, override the life-cycle
// hooks you need, and attach it with GameObject::AddComponent<T>(args...); the object
// owns it from then on.
//
// Life cycle, as the runtime calls it:
//   Awake        once, when the component is added to an active object, or when its
//                object first becomes active in the hierarchy;
//   OnEnable     each time it becomes active and enabled;
//   Start        once, at the start of the first frame in which it is active and enabled;
//   Update       every frame while active and enabled (after Start);
//   LateUpdate   every frame after every Update and the tweens;
//   OnDisable    each time it stops being active and enabled (also before destruction);
//   OnDestroy    once, when it is freed at the end of the frame, if Awake ran.
// OnApplicationFocus/OnApplicationPause reach every active and enabled component.
//
// The constructor runs before the component is attached: use Awake for work that needs
// the object. An exception thrown by a hook is logged and the frame goes on.

#include <string>

#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Runtime;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    // False only before the component is attached (a constructor, a test's loose one).
    bool HasGameObject() const { return _gameObject != nullptr; }
    Runtime& GetRuntime() const;
    const std::string& Name() const;

    // The component's own switch; it runs only when its object is also active.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    // Removes the component at the end of the frame (OnDisable, then OnDestroy).
    void Destroy();

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    std::size_t _registryIndex = 0;  // place in the scene's update list
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // OnEnable called, OnDisable not yet
    bool _started = false;
    bool _finalized = false;  // OnDestroy done; waiting to be freed
};

}  // namespace Engine

// The template members need the whole GameObject; including it here lets a component
// file include this header alone.
#include "engine/scene/GameObject.h"
