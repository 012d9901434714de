#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayoutVersion.h"

namespace Engine {

Scene::Scene(Runtime& runtime) : _runtime(runtime) {}

// When Runtime's destructor has already emptied the tree, this finds no roots and does nothing
// more.
Scene::~Scene() { DestroyAll(); }

GameObject* Scene::GetRoot(std::size_t index) const {
    if (index >= _roots.size()) throw ArgumentOutOfRangeException("index", "The root index is past the last root.");
    return _roots[index].get();
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Only the first root with a matching name is searched; a later root of the same name is
        // not tried. "Canvas/" gives null, since GameObject::Find returns null for an empty path.
        return root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// --- walks ---------------------------------------------------------------------------

void Scene::BeginWalk(SceneWalk::Mode mode) {
    // A counter, not a flag, because walks nest: Refresh opens its own inside a running pass.
    // Read-only walks count in both depths.
    ++_walkDepth;
    if (mode == SceneWalk::Mode::ReadOnly) ++_readOnlyDepth;
}

void Scene::EndWalk(SceneWalk::Mode mode) {
    if (mode == SceneWalk::Mode::ReadOnly) --_readOnlyDepth;
    // Only the outermost walk applies the moves. Applying one opens and closes walks of its own,
    // which bring the depth back to zero, so _applyingMoves keeps this from starting a second
    // loop.
    if (--_walkDepth == 0 && !_deferredMoves.empty() && !_applyingMoves) ApplyDeferredMoves();
}

void Scene::ApplyDeferredMoves() {
    _applyingMoves = true;
    // Applying a move runs OnEnable/OnDisable, which may queue more moves; they are
    // picked up by the same loop, in order.
    for (std::size_t i = 0; i < _deferredMoves.size(); ++i) {
        // Copied, because callbacks run by the move may push to the queue and reallocate it.
        const DeferredMove move = _deferredMoves[i];
        GameObject* object = move.object.Get();
        if (!object) continue;
        if (move.siblingOnly) {
            object->MoveToSiblingIndex(move.siblingIndex);
            continue;
        }
        GameObject* parent = move.parent.Get();
        if (!move.toRoot && !parent) {
            Log::Warning("The move of '{0}' to a new parent was dropped: the parent was destroyed first.", object->Name());
            continue;
        }
        if (parent == object->Parent()) continue;
        // Checked again because the tree may have changed since SetParent. If one walk asks for A
        // under B and B under A, both pass there; here A moves first and the move of B is dropped.
        if (parent && parent->IsChildOf(*object)) {
            Log::Warning("The move of '{0}' was dropped: its new parent had become one of its descendants.", object->Name());
            continue;
        }
        object->MoveToParent(parent);
    }
    _deferredMoves.clear();
    _applyingMoves = false;
}

void Scene::CheckMutable(std::string_view what, const GameObject* object) const {
    if (_readOnlyDepth == 0) return;
    std::string message = "Cannot ";
    message += what;
    if (object) message += " ('" + object->Name() + "')";
    message +=
        " during a read-only walk of the object tree (layout, drawing or hit testing); make the change from a "
        "component's Update or post it with the main-thread dispatcher.";
    throw InvalidOperationException(message);
}

// --- the component list ----------------------------------------------------------------

void Scene::Register(Component& component) {
    LayoutVersion::Bump();
    component._registryIndex = _components.size();
    _components.push_back(&component);
}

void Scene::Unregister(Component& component) {
    LayoutVersion::Bump();
    if (component._registryIndex < _components.size() && _components[component._registryIndex] == &component) {
        _components[component._registryIndex] = nullptr;
        ++_holes;
    }
}

void Scene::Compact() {
    if (_holes == 0 || _walkDepth > 0) return;
    std::erase(_components, nullptr);
    // Positions and stored indexes must agree again: [A, null, C] becomes [A, C], and C's index
    // goes from 2 to 1.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = i;
    _holes = 0;
}

// Passes can nest, so each takes its own buffer. Returned buffers are cleared but keep their
// capacity, which spares an allocation in later passes.
std::vector<Component*> Scene::TakeBuffer() {
    if (_spareBuffers.empty()) return {};
    std::vector<Component*> buffer = std::move(_spareBuffers.back());
    _spareBuffers.pop_back();
    return buffer;
}

void Scene::ReturnBuffer(std::vector<Component*> buffer) {
    buffer.clear();
    _spareBuffers.push_back(std::move(buffer));
}

// Callers set their state flags before the call, so a hook that throws counts as done: after a
// failed Start the component is not started again and still gets Update.
template <class F>
void Scene::Invoke(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{0} of a component on '{1}' failed: {2}", hook, component.Name(), e.what());
    } catch (...) {
        Log::Error("{0} of a component on '{1}' failed with an exception of unknown type.", hook, component.Name());
    }
}

template <class F>
void Scene::ForEachSnapshot(F&& visit) {
    SceneWalk walk(*this);
    std::vector<Component*> snapshot = TakeBuffer();
    snapshot.assign(_components.begin(), _components.end());
    for (Component* c : snapshot)
        if (c && c->_live && !c->_finalized && !c->IsDestroyRequested() && !c->_gameObject->IsDestroyRequested()) visit(*c);
    ReturnBuffer(std::move(snapshot));
}

// --- life cycle ------------------------------------------------------------------------

void Scene::Refresh(Component& c) {
    if (c._finalized) return;
    LayoutVersion::Bump();
    SceneWalk walk(*this);
    GameObject& object = *c._gameObject;
    if (object._activeInHierarchy && !c._awoken) {
        c._awoken = true;
        Invoke(c, "Awake", [&] { c.Awake(); });
    }
    // Awake or a nested callback may have changed the state again: read it afresh.
    const bool want = object._activeInHierarchy && c._enabled && !c._finalized && !c.IsDestroyRequested();
    if (want && !c._live) {
        c._live = true;
        Invoke(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!want && c._live) {
        c._live = false;
        Invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::RefreshSubtree(GameObject& root) {
    LayoutVersion::Bump();
    SceneWalk walk(*this);
    std::vector<Component*> changed = TakeBuffer();
    // Set every flag first, so each callback sees the tree's final state.
    auto mark = [&](auto& self, GameObject& node, bool parentActive) -> void {
        const bool now = node._activeSelf && parentActive;
        if (now == node._activeInHierarchy) return;
        node._activeInHierarchy = now;
        for (const auto& c : node._components) changed.push_back(c.get());
        for (const auto& child : node._children) self(self, *child, now);
    };
    mark(mark, root, !root._parent || root._parent->_activeInHierarchy);
    for (Component* c : changed) Refresh(*c);
    ReturnBuffer(std::move(changed));
}

bool Scene::HasPendingStart() const {
    for (const Component* c : _components)
        if (c && c->_live && !c->_started && !c->_finalized && !c->IsDestroyRequested()) return true;
    return false;
}

void Scene::RunStart() {
    ForEachSnapshot([this](Component& c) {
        if (c._started) return;
        c._started = true;
        Invoke(c, "Start", [&] { c.Start(); });
    });
}

void Scene::RunUpdate() {
    ForEachSnapshot([this](Component& c) {
        // A component that became live after this frame's RunStart has not started yet, so its
        // updates wait until the next frame's RunStart.
        if (c._started) Invoke(c, "Update", [&] { c.Update(); });
    });
}

void Scene::RunLateUpdate() {
    ForEachSnapshot([this](Component& c) {
        if (c._started) Invoke(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

void Scene::BroadcastFocus(bool hasFocus) {
    ForEachSnapshot([&](Component& c) { Invoke(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(hasFocus); }); });
}

void Scene::BroadcastPause(bool paused) {
    ForEachSnapshot([&](Component& c) { Invoke(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

// --- destruction -----------------------------------------------------------------------

void Scene::RequestDestroy(GameObject& object) {
    CheckMutable("destroy an object", &object);
    if (object._destroyQueued) return;
    // An object marked by a destroyed ancestor needs no entry of its own, unless it has
    // since been moved out from under that ancestor.
    for (const GameObject* o = object._parent; o; o = o->_parent)
        if (o->_destroyQueued) return;
    // Only this object is marked as queued; its descendants get just the requested mark.
    // MoveToParent relies on the difference to clear the mark from a child moved away before the
    // flush.
    object._destroyQueued = true;
    auto mark = [](auto& self, GameObject& node) -> void {
        node._destroyRequested = true;
        for (const auto& child : node._children) self(self, *child);
    };
    mark(mark, object);
    _destroyQueue.push_back({&object, {}});
}

void Scene::RequestDestroy(Component& component) {
    CheckMutable("destroy a component", component._gameObject);
    if (component._destroyRequested || component._finalized) return;
    component._destroyRequested = true;
    _destroyQueue.push_back({{}, &component});
}

void Scene::Finalize(Component& c) {
    // Set before OnDestroy, so enabling or destroying the component from inside the hook runs no
    // further hooks, and GetComponent no longer finds it.
    c._finalized = true;
    if (c._awoken) Invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
    Unregister(c);
}

void Scene::DestroyObjectNow(GameObject& object) {
    LayoutVersion::Bump();
    WeakRef<GameObject> target(&object);
    {
        SceneWalk walk(*this);
        std::vector<Component*> pending = TakeBuffer();
        // Callbacks may add components or children to the dying tree; go round until
        // nothing unfinished is left, so every Awake gets its OnDestroy.
        for (;;) {
            pending.clear();
            auto collect = [&](auto& self, GameObject& node) -> void {
                node._destroyRequested = true;
                for (const auto& c : node._components)
                    if (!c->_finalized) pending.push_back(c.get());
                for (const auto& child : node._children) self(self, *child);
            };
            collect(collect, object);
            if (pending.empty()) break;
            for (Component* c : pending)
                if (c->_live) {
                    c->_live = false;
                    Invoke(*c, "OnDisable", [&] { c->OnDisable(); });
                }
            for (Component* c : pending)
                if (!c->_finalized) Finalize(*c);
        }
        ReturnBuffer(std::move(pending));
        if (GameObject* alive = target.Get()) alive->Detach();  // frees the tree here
    }
    Compact();
}

void Scene::DestroyComponentNow(Component& c) {
    if (c._finalized) return;
    {
        SceneWalk walk(*this);
        if (c._live) {
            c._live = false;
            Invoke(c, "OnDisable", [&] { c.OnDisable(); });
        }
        if (!c._finalized) Finalize(c);
        auto& list = c._gameObject->_components;
        // Erasing the unique_ptr frees the component, so c must not be touched after this.
        list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }));
    }
    Compact();
}

void Scene::FlushDestroyed() {
    std::size_t done = 0;
    while (done < _destroyQueue.size()) {
        const DestroyEntry entry = _destroyQueue[done++];
        if (GameObject* object = entry.object.Get()) DestroyObjectNow(*object);
        else if (Component* component = entry.component.Get()) DestroyComponentNow(*component);
    }
    _destroyQueue.clear();
    Compact();
}

void Scene::DestroyAll() {
    // OnDestroy of one root may make new roots; keep going until none is left.
    while (!_roots.empty()) {
        DestroyObjectNow(*_roots.back());
        // Handles what the hooks asked to destroy before the next root is taken.
        FlushDestroyed();
    }
    _destroyQueue.clear();
    _deferredMoves.clear();
}

}  // namespace Engine
