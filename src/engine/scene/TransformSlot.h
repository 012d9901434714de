#pragma once

// The placement data that every GameObject may carry, filled by the interface toolkit
// with its rectangle transform (anchors, offsets, pivot, scale). The scene tree knows
// only this base: it owns the slot, frees it with the object and tells it when the
// object moved in the tree. Give every new object one through
// Scene::SetTransformFactory, or attach one by hand with GameObject::SetTransformSlot.

namespace Engine {

class GameObject;

class TransformSlot {
public:
    virtual ~TransformSlot() = default;

    // Called after the object got another parent or another place among its siblings.
    virtual void OnHierarchyChanged(GameObject& /*owner*/) {}
};

}  // namespace Engine
