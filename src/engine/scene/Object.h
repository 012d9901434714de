#pragma once

// Base of everything that lives in the object tree (GameObject, Component). It gives
// each object a life token, so a WeakRef can tell when the object is gone, and the
// destroy-requested flag that Destroy() sets until the end of the frame.

#include <memory>

namespace Engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True from Destroy() on; the object itself goes away at the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Expires when the object is freed. WeakRef uses it; most code wants WeakRef.
    std::weak_ptr<const void> LifeToken() const { return _life; }

protected:
    Object() = default;
    bool _destroyRequested = false;

private:
    std::shared_ptr<const void> _life = std::make_shared<char>(0);
};

}  // namespace Engine
