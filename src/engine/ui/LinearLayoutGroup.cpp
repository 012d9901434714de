/*
 * Places a group's children in a row or column by writing their edge insets and sizes, and reports
 * the size needed to hold them. ArrangeChildren and PreferredSize both measure through ChildSize,
 * but only the former adds spare length. The horizontal flag decides which of width and height
 * counts as along and which as across.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// The preferred size is looked up only if an axis is controlled; a nested active group then
// measures its own children in turn.
Vector2 LinearLayoutGroup::ChildSize(RectTransform& child) const {
    Vector2 own = child.GetRect().Size();
    if (!_controlWidth && !_controlHeight) return own;
    Vector2 preferred = LayoutUtility::PreferredSize(child.Owner());
    return {_controlWidth ? preferred.x : own.x, _controlHeight ? preferred.y : own.y};
}

void LinearLayoutGroup::ArrangeChildren() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    Rect rect = RectTransform::Of(GetGameObject()).GetRect();
    const Padding& pad = GetPadding();
    float along = _horizontal ? rect.width - pad.Horizontal() : rect.height - pad.Vertical();
    float across = _horizontal ? rect.height - pad.Vertical() : rect.width - pad.Horizontal();
    bool controlAlong = _horizontal ? _controlWidth : _controlHeight;
    bool controlAcross = _horizontal ? _controlHeight : _controlWidth;
    bool expandAlong = _horizontal ? _expandWidth : _expandHeight;
    bool expandAcross = _horizontal ? _expandHeight : _expandWidth;

    std::vector<Vector2> sizes;
    float total = 0;
    // All sizes are measured before any child is moved, since the spare length depends on their
    // total.
    for (RectTransform* child : children) {
        Vector2 s = ChildSize(*child);
        sizes.push_back(s);
        total += _horizontal ? s.x : s.y;
    }
    total += _spacing * static_cast<float>(children.size() - 1);
    float extra = 0;
    // Spare length is split evenly: in a room of 300, children of 100 and 50 with spacing 10 total
    // 160, so each gains 70. If the children need more than the room, extra stays 0 and they keep
    // their sizes.
    if (controlAlong && expandAlong && along > total) {
        extra = (along - total) / static_cast<float>(children.size());
        total = along;
    }
    float pos = StartOffset(_horizontal, _horizontal ? rect.width : rect.height, total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        float lengthAlong = (_horizontal ? sizes[i].x : sizes[i].y) + extra;
        float lengthAcross = _horizontal ? sizes[i].y : sizes[i].x;
        if (controlAcross && expandAcross) lengthAcross = across;
        float crossPos = StartOffset(!_horizontal, _horizontal ? rect.height : rect.width, lengthAcross);
        if (_horizontal) {
            child.SetInsetAndSizeFromParentEdge(RectEdge::Left, pos, lengthAlong);
            child.SetInsetAndSizeFromParentEdge(RectEdge::Top, crossPos, lengthAcross);
        } else {
            // Insets from the top make the column run downwards, although y grows upwards.
            child.SetInsetAndSizeFromParentEdge(RectEdge::Top, pos, lengthAlong);
            child.SetInsetAndSizeFromParentEdge(RectEdge::Left, crossPos, lengthAcross);
        }
        pos += lengthAlong + _spacing;
    }
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    float along = 0, across = 0;
    for (RectTransform* child : children) {
        Vector2 s = ChildSize(*child);
        along += _horizontal ? s.x : s.y;
        across = std::max(across, _horizontal ? s.y : s.x);
    }
    // The count is unsigned, so an empty group must skip the subtraction; it then asks for its
    // padding alone.
    if (!children.empty()) along += _spacing * static_cast<float>(children.size() - 1);
    const Padding& pad = GetPadding();
    if (_horizontal) return {along + pad.Horizontal(), across + pad.Vertical()};
    return {across + pad.Horizontal(), along + pad.Vertical()};
}

}  // namespace Engine::UI
