#pragma once

// Runs the layout of a part of the tree: from the top down, every active size fitter
// sizes its element and then every active layout group places its children. The
// UiSystem runs it over each canvas every frame; call ForceRebuildLayoutImmediate when
// code must read children's rectangles right after changing a group (a view that
// measures its cells just after creating them).

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void Rebuild(GameObject& root);
};

}  // namespace Engine::UI
