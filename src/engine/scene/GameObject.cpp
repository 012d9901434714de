#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/scene/Scene.h"

namespace Engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : _name(std::move(name)), _runtime(&runtime), _scene(&runtime.GetScene()) {}

GameObject::~GameObject() = default;

Scene& GameObject::GetScene() const { return *_scene; }

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Runtime& runtime = parent ? parent->GetRuntime() : Runtime::Current();
    runtime.GetScene().CheckMutable("create an object", parent);
    std::unique_ptr<GameObject> object(new GameObject(runtime, std::move(name)));
    ++runtime.GetScene()._createdObjects;
    if (auto& factory = runtime.GetScene()._transformFactory) object->_transform = factory(*object);
    return Attach(std::move(object), parent);
}

GameObject* GameObject::Create(Runtime& runtime, std::string name) {
    runtime.GetScene().CheckMutable("create an object", nullptr);
    std::unique_ptr<GameObject> object(new GameObject(runtime, std::move(name)));
    ++runtime.GetScene()._createdObjects;
    if (auto& factory = runtime.GetScene()._transformFactory) object->_transform = factory(*object);
    return Attach(std::move(object), nullptr);
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
    LayoutVersion::Bump();
    GameObject* raw = object.get();
    raw->_parent = parent;
    raw->_activeInHierarchy = raw->_activeSelf && (!parent || parent->_activeInHierarchy);
    if (parent) parent->_children.push_back(std::move(object));
    else raw->_scene->_roots.push_back(std::move(object));
    // A child made under an object that is on its way out goes with it.
    if (parent && parent->IsDestroyRequested()) raw->_destroyRequested = true;
    return raw;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

std::unique_ptr<GameObject> GameObject::Detach() {
    LayoutVersion::Bump();
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return owned;
}

void GameObject::SetActive(bool active) {
    _scene->CheckMutable("activate or deactivate an object", this);
    if (_activeSelf == active) return;
    _activeSelf = active;
    _scene->RefreshSubtree(*this);
}

void GameObject::SetParent(GameObject* parent) {
    _scene->CheckMutable("re-parent an object", this);
    if (parent == _parent) return;
    if (parent && parent->_scene != _scene) throw ArgumentException("The new parent belongs to another runtime.", "parent");
    if (parent && parent->IsChildOf(*this))
        throw ArgumentException("An object cannot become a child of itself or of one of its descendants.", "parent");
    if (_scene->IsWalking()) {
        _scene->_deferredMoves.push_back({this, parent, parent == nullptr, false, 0});
        return;
    }
    MoveToParent(parent);
}

void GameObject::MoveToParent(GameObject* parent) {
    // Attach overwrites the flag with the value for the new place. Moving from an active to an
    // inactive parent would turn it false at once, and RefreshSubtree would then see no change and
    // skip every OnDisable; restoring true lets it find the difference.
    const bool wasActive = _activeInHierarchy;
    Attach(Detach(), parent);
    // The destroy mark follows the new place: only a queued object or ancestor keeps it.
    auto remark = [](auto& self, GameObject& node, bool ancestorQueued) -> void {
        node._destroyRequested = node._destroyQueued || ancestorQueued;
        for (const auto& child : node._children) self(self, *child, node._destroyRequested);
    };
    remark(remark, *this, parent && parent->IsDestroyRequested());
    _activeInHierarchy = wasActive;  // RefreshSubtree works from the old state to the new
    // The transform slot hears of the new place before any OnEnable or OnDisable runs.
    if (_transform) _transform->OnHierarchyChanged(*this);
    _scene->RefreshSubtree(*this);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    if (index >= _children.size()) throw ArgumentOutOfRangeException("index", "The child index is past the last child.");
    return _children[index].get();
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    _scene->CheckMutable("reorder an object", this);
    if (_scene->IsWalking()) {
        _scene->_deferredMoves.push_back({this, nullptr, false, true, index});
        return;
    }
    MoveToSiblingIndex(index);
}

// The cast gives the largest size_t, which MoveToSiblingIndex clamps to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

void GameObject::MoveToSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    const std::size_t from = GetSiblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    LayoutVersion::Bump();
    std::unique_ptr<GameObject> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    if (_transform) _transform->OnHierarchyChanged(*this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child with the name wins and there is no backtracking: if two children are
        // called "Buttons" and only the second holds "Ok", "Buttons/Ok" gives null.
        for (const auto& child : current->_children)
            if (child->_name == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path gives null, not this object. A trailing slash is ignored, so "Buttons/" finds
    // Buttons.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

Component* GameObject::GetComponentAt(std::size_t index) const {
    if (index >= _components.size())
        throw ArgumentOutOfRangeException("index", "The component index is past the last component.");
    return _components[index].get();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    _scene->CheckMutable("add a component", this);
    Component& c = *component;
    // Set before Register and Refresh, because the hooks and the scene reach the object through
    // it.
    c._gameObject = this;
    _components.push_back(std::move(component));
    _scene->Register(c);
    // On a dying object the component is queued without a Refresh, so Awake does not run and
    // Finalize therefore skips OnDestroy.
    if (IsDestroyRequested()) {
        _scene->RequestDestroy(c);
        return;
    }
    // On an inactive object no hook runs yet; RefreshSubtree wakes the component when the object
    // becomes active.
    if (_activeInHierarchy) _scene->Refresh(c);
}

void GameObject::Destroy() { _scene->RequestDestroy(*this); }

void GameObject::DestroyImmediate() {
    // The passes hold raw component pointers in a snapshot, which freeing at once would leave
    // dangling.
    if (_scene->IsWalking())
        throw InvalidOperationException("Cannot destroy '" + _name +
                                        "' immediately while the object tree is being walked (in a component, "
                                        "tween or posted callback); call Destroy(), which frees it at the end of "
                                        "the frame.");
    _scene->DestroyObjectNow(*this);
}

}  // namespace Engine
