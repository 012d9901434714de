#pragma once

// Marks a stretch of code that walks the object tree, for as long as the guard lives.
// The runtime opens one around every frame phase and every component callback; the
// interface toolkit opens one around layout, drawing and hit testing.
//
// While any walk is open, re-parenting and sibling moves are queued and applied when
// the outermost walk ends, Destroy() waits for the end of the frame as always, and
// DestroyImmediate() throws. A ReadOnly walk (one that runs no game code, such as
// drawing) also refuses every change to the tree with an InvalidOperationException,
// because such a change can only be a bug.

namespace Engine {

class Scene;

class SceneWalk {
public:
    enum class Mode { Callbacks, ReadOnly };

    explicit SceneWalk(Scene& scene, Mode mode = Mode::Callbacks);
    ~SceneWalk();
    SceneWalk(const SceneWalk&) = delete;
    SceneWalk& operator=(const SceneWalk&) = delete;

private:
    Scene& _scene;
    Mode _mode;
};

}  // namespace Engine
