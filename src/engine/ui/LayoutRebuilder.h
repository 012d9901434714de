#pragma once

// Runs the layout of a part of the tree: the active size fitters (every
// LayoutSelfController) size their elements from the bottom up (so one around fitted
// children sees their new sizes), then from the top down every fitter sizes its element
// again and every active layout group places its children. The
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
