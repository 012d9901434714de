#include "engine/ui/Canvas.h"

#include "engine/scene/LayoutVersion.h"
#include "engine/ui/Label.h"

namespace Engine::UI {

namespace {

void MarkLabels(GameObject& object) {
    for (Label* label : object.GetComponents<Label>()) label->TextScaleChanged();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) MarkLabels(*object.GetChild(i));
}

}  // namespace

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

float Canvas::TextScale() const {
    const Canvas* root = this;
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root->_textScale;
}

void Canvas::SetTextScale(float scale) {
    if (scale == _textScale) return;
    _textScale = scale;
    MarkLabels(GetGameObject());
    // Rows made for a line of text follow the scale too (LayoutElement).
    LayoutVersion::Bump();
}

}  // namespace Engine::UI
