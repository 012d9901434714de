#pragma once

// A node of the object tree: a name, an active switch, a parent and ordered children,
// the components that give it behaviour and the toolkit's transform slot.
//
//     auto* panel = Engine::GameObject::Create("Panel", canvas);   // child of canvas
//     auto* label = panel->AddComponent<Label>("Hello");
//     panel->SetActive(false);         // OnDisable for every enabled component below
//     panel->Find("Buttons/Ok");       // by names, down the children
//     panel->Destroy();                // with its children, at the end of the frame
//
// Objects made without a parent are scene roots of the current Runtime. The parent owns
// its children and the object owns its components; hold a WeakRef to one you do not own.
// Inside a component callback, a tween callback or posted work (any SceneWalk),
// SetParent and sibling moves are applied when that walk ends, not at once; Create with
// a parent attaches at once, so build new objects that way.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TransformSlot.h"

namespace Engine {

class Runtime;
class Scene;

class GameObject final : public Object {
public:
    // A child of parent, or a root of the current runtime when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A root of the given runtime.
    static GameObject* Create(Runtime& runtime, std::string name);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Runtime& GetRuntime() const { return *_runtime; }
    Scene& GetScene() const;

    // ActiveSelf is this object's own switch; ActiveInHierarchy also needs every
    // ancestor active. Only objects active in the hierarchy run their components.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Null makes the object a root. Making an object its own descendant throws
    // ArgumentException; so does a parent of another runtime.
    void SetParent(GameObject* parent);
    std::size_t ChildCount() const { return _children.size(); }
    // Throws ArgumentOutOfRangeException for an index past the children.
    GameObject* GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    // Out-of-range indexes are clamped to the first or last place.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for ancestor itself and for everything below it.
    bool IsChildOf(const GameObject& ancestor) const;
    // Follows child names separated by '/', inactive children included; null if absent.
    GameObject* Find(std::string_view path) const;

    // Runs Awake and OnEnable at once when the object is active in the hierarchy; a
    // component added to an object already being destroyed never runs.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a class derived from Engine::Component");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* component = owned.get();
        AttachComponent(std::move(owned));
        return component;
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive objects are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const;

    TransformSlot* GetTransformSlot() const { return _transform.get(); }
    void SetTransformSlot(std::unique_ptr<TransformSlot> slot) { _transform = std::move(slot); }
    template <class T>
    T* GetTransform() const {
        return dynamic_cast<T*>(_transform.get());
    }

    // Frees the object and its children at the end of the frame, after OnDisable and
    // OnDestroy of their components. Calling it again does nothing.
    void Destroy();
    // Frees it now. Throws InvalidOperationException during a walk of the tree (any
    // component or tween callback), where Destroy() must be used instead.
    void DestroyImmediate();

private:
    friend class Scene;
    friend class Component;

    GameObject(Runtime& runtime, std::string name);
    static GameObject* Attach(std::unique_ptr<GameObject> object, GameObject* parent);
    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    void MoveToParent(GameObject* parent);
    void MoveToSiblingIndex(std::size_t index);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    std::string _name;
    Runtime* _runtime;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<TransformSlot> _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;  // has its own entry in the scene's destroy queue
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->_finalized) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->_finalized) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace Engine
