#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSelfController.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root.Owner()); }

namespace {

void Fit(GameObject& object) {
    for (LayoutSelfController* fitter : object.GetComponents<LayoutSelfController>())
        if (fitter->IsActiveAndEnabled()) fitter->Apply();
}

// Children first, so a fitter or group above sees its children's fitted sizes.
void FitBottomUp(GameObject& object) {
    if (!object.ActiveSelf()) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) FitBottomUp(*object.GetChild(i));
    Fit(object);
}

void ArrangeTopDown(GameObject& object) {
    if (!object.ActiveSelf()) return;
    // Fitted again: a wrapped label's height follows the width its group just gave it.
    Fit(object);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->IsActiveAndEnabled()) group->ArrangeChildren();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ArrangeTopDown(*object.GetChild(i));
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    if (!root.ActiveInHierarchy()) return;
    FitBottomUp(root);
    ArrangeTopDown(root);
}

}  // namespace Engine::UI
