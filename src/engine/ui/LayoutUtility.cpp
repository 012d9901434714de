/*
 * Starts from the element's current size, replaces it with the answer of an active group or else
 * an active label, then lets a LayoutElement override each axis alone.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Vector2 LayoutUtility::PreferredSize(GameObject& object) {
    Vector2 size = RectTransform::Of(object).GetRect().Size();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) size = group->PreferredSize();
    else if (auto* label = object.GetComponent<Label>(); label && label->IsActiveAndEnabled()) size = label->PreferredSize();
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
        // A negative value counts as unset, so 120 and -1 turn a label's 80 x 20 into 120 x 20.
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
    }
    return size;
}

}  // namespace Engine::UI
