/*
 * Finds a canvas's root by walking up the parents.
 */
#include "engine/ui/Canvas.h"

namespace Engine::UI {

bool Canvas::IsRootCanvas() const {
    GameObject* parent = GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found: the last one met is the topmost.
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    // A nested canvas's own factor is ignored.
    return root->_scaleFactor;
}

}  // namespace Engine::UI
