/*
 * Selects the children that take part in a layout, in child order, and computes where a block of
 * them starts along an axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* element = child->GetComponent<LayoutElement>(); element && element->IgnoreLayout()) continue;
        children.push_back(&RectTransform::Of(*child));
    }
    return children;
}

float LayoutGroup::StartOffset(bool horizontal, float available, float required) const {
    float fraction = horizontal ? HorizontalFraction(_childAlignment) : VerticalFraction(_childAlignment);
    float before = horizontal ? _padding.left : _padding.top;
    float padding = horizontal ? _padding.Horizontal() : _padding.Vertical();
    // The alignment's fraction of the free space goes before the block: 300 available, padding 10
    // on both sides, 200 required and a fraction of 0.5 give 10 + 80 * 0.5 = 50. A block that is
    // too large makes the free space negative and, unless the fraction is 0, starts before the
    // padding.
    return before + (available - padding - required) * fraction;
}

}  // namespace Engine::UI
