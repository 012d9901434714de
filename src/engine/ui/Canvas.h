#pragma once

// Marks the root of a tree of interface elements that is drawn and takes input. A canvas
// on a scene root (or under no other canvas) is a root canvas: the UiSystem sizes it to
// the screen each frame, divided by its scale factor (from a CanvasScaler on the same
// object, else 1). A canvas under another one is a switch for its part of the tree: when
// disabled, nothing below it draws or takes input, though its objects keep running.
// Root canvases draw in order of SortingOrder, then of their place among the roots.
// A nested canvas with OverrideSorting draws and takes input at its own SortingOrder
// among the root canvases, though it stays laid out and scaled as part of its root's
// tree (a window that must stand over every other layer, splash included).
// A root canvas also carries the player's text scale: every label under it multiplies
// its font size by it (see Label::FollowsTextScale), so a larger text setting reaches
// every screen without each view knowing of it.

#include "engine/scene/Component.h"

namespace Engine::UI {

class Canvas : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // Layout units to physical pixels for everything under the root canvas.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas();

    // Set by the UiSystem on root canvases when it lays them out.
    void SetScaleFactor(float scale) { _scaleFactor = scale; }

    // The text scale of the root canvas (1 unless the UiSystem was given another).
    float TextScale() const;
    // Set by the UiSystem on root canvases; a change marks every label below for a new
    // layout and new glyphs.
    void SetTextScale(float scale);

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    float _textScale = 1.0f;
};

}  // namespace Engine::UI
