/*
 * Forwards a component's calls to its object and scene, so they work only once AttachComponent has
 * set _gameObject, not in the constructor.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace Engine {

Runtime& Component::GetRuntime() const { return _gameObject->GetRuntime(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The scene has finished with this component, so only the flag changes.
    if (_finalized) return;
    _gameObject->GetScene().Refresh(*this);
}

void Component::Destroy() { _gameObject->GetScene().RequestDestroy(*this); }

}  // namespace Engine
