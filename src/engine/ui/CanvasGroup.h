#pragma once

// An opacity group: multiplies the alpha of everything below it (groups nest, so alphas
// multiply down the tree), and can make its part of the interface non-interactable
// (selectables below refuse input) or transparent to input (BlocksRaycasts false: taps
// go through to whatever lies underneath). IgnoreParentGroups starts a fresh product.

#include "engine/scene/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // Whether the groups above and including object let its selectables take input.
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
