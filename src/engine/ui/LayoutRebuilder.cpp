#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root.Owner()); }

void LayoutRebuilder::Rebuild(GameObject& root) {
    if (!root.ActiveInHierarchy()) return;
    for (ContentSizeFitter* fitter : root.GetComponents<ContentSizeFitter>())
        if (fitter->IsActiveAndEnabled()) fitter->Apply();
    for (LayoutGroup* group : root.GetComponents<LayoutGroup>())
        if (group->IsActiveAndEnabled()) group->ArrangeChildren();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) Rebuild(*root.GetChild(i));
}

}  // namespace Engine::UI
