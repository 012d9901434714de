#pragma once

// The object tree of one Runtime: its roots, the list of components the frame loop
// calls, the queue of objects to free at the end of the frame and the re-parenting
// deferred while the tree is walked. The Runtime drives it once per frame (RunStart,
// RunUpdate, RunLateUpdate, FlushDestroyed); game code reaches the tree through
// GameObject and rarely needs this class except to look up roots.
//
// Every phase calls components from a snapshot of the list, so callbacks may create,
// enable, disable and destroy objects freely: new components join from the next frame,
// destroyed ones stop at once and are freed by FlushDestroyed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneWalk.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class Component;
class GameObject;
class Runtime;
class TransformSlot;

class Scene {
public:
    using TransformFactory = std::function<std::unique_ptr<TransformSlot>(GameObject&)>;

    explicit Scene(Runtime& runtime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Runtime& GetRuntime() const { return _runtime; }

    std::size_t RootCount() const { return _roots.size(); }
    GameObject* GetRoot(std::size_t index) const;
    // The first root with the path's first name, then down its children ("UI/Canvas").
    GameObject* Find(std::string_view path) const;

    // Gives every object created from now on a transform slot (the interface toolkit
    // installs its rectangle transform here).
    void SetTransformFactory(TransformFactory factory) { _transformFactory = std::move(factory); }

    // Frame phases, in the order the runtime runs them.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    // Frees everything destroyed during the frame, including objects destroyed by the
    // OnDestroy of others.
    void FlushDestroyed();
    // Destroys every root now (shut-down).
    void DestroyAll();

    bool IsWalking() const { return _walkDepth > 0; }
    bool IsReadOnlyWalk() const { return _readOnlyDepth > 0; }
    std::size_t PendingDestroyCount() const { return _destroyQueue.size(); }
    // Whether a live component waits for its Start (it runs next frame).
    bool HasPendingStart() const;
    // Objects made in this scene so far: a screen at rest should make none.
    std::uint64_t CreatedObjectCount() const { return _createdObjects; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneWalk;

    struct DeferredMove {
        WeakRef<GameObject> object;
        WeakRef<GameObject> parent;
        bool toRoot = false;
        bool siblingOnly = false;
        std::size_t siblingIndex = 0;
    };
    struct DestroyEntry {
        WeakRef<GameObject> object;
        WeakRef<Component> component;
    };

    void BeginWalk(SceneWalk::Mode mode);
    void EndWalk(SceneWalk::Mode mode);
    void ApplyDeferredMoves();
    // Throws when the tree is in a read-only walk; what names the refused change.
    void CheckMutable(std::string_view what, const GameObject* object) const;

    void Register(Component& component);
    void Unregister(Component& component);
    void Compact();
    void Refresh(Component& component);
    void RefreshSubtree(GameObject& root);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Finalize(Component& component);

    // Calls one hook, logging what it throws so the frame goes on.
    template <class F>
    void Invoke(Component& component, const char* hook, F&& call);

    std::vector<Component*> TakeBuffer();
    void ReturnBuffer(std::vector<Component*> buffer);
    template <class F>
    void ForEachSnapshot(F&& visit);

    Runtime& _runtime;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _components;  // registration order; holes are null
    std::size_t _holes = 0;
    std::vector<std::vector<Component*>> _spareBuffers;  // snapshots, reused
    std::vector<DestroyEntry> _destroyQueue;
    std::vector<DeferredMove> _deferredMoves;
    TransformFactory _transformFactory;
    std::uint64_t _createdObjects = 0;
    int _walkDepth = 0;
    int _readOnlyDepth = 0;
    bool _applyingMoves = false;
};

}  // namespace Engine
