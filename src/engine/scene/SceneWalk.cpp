/*
 * Pairs every BeginWalk with an EndWalk of the same mode, even when exceptions unwind.
 */
#include "engine/scene/SceneWalk.h"

#include "engine/scene/Scene.h"

namespace Engine {

SceneWalk::SceneWalk(Scene& scene, Mode mode) : _scene(scene), _mode(mode) { _scene.BeginWalk(_mode); }

SceneWalk::~SceneWalk() { _scene.EndWalk(_mode); }

}  // namespace Engine
