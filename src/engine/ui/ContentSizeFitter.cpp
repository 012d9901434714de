#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::Apply() {
    if (_horizontal == FitMode::Unconstrained && _vertical == FitMode::Unconstrained) return;
    GameObject& object = GetGameObject();
    RectTransform& rt = RectTransform::Of(object);
    Vector2 preferred;
    auto* label = object.GetComponent<Label>();
    if (label && !object.GetComponent<LayoutGroup>() && _horizontal == FitMode::Unconstrained && label->Wrap())
        preferred = label->PreferredSize(rt.GetRect().width);
    else preferred = LayoutUtility::PreferredSize(object);
    if (_horizontal == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(Axis::Horizontal, preferred.x);
    if (_vertical == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(Axis::Vertical, preferred.y);
}

}  // namespace Engine::UI
