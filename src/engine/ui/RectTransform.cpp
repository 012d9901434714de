#include "engine/ui/RectTransform.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace Engine::UI {

RectTransform& RectTransform::Of(GameObject& object) {
    if (TransformSlot* slot = object.GetTransformSlot()) {
        if (auto* rect = dynamic_cast<RectTransform*>(slot)) return *rect;
        throw InvalidOperationException("The object \"" + object.Name() + "\" has a transform that is not a RectTransform.");
    }
    auto owned = std::make_unique<RectTransform>(object);
    // Taken first, because owned can no longer be relied on after the move.
    RectTransform* rect = owned.get();
    object.SetTransformSlot(std::move(owned));
    return *rect;
}

RectTransform* RectTransform::Find(const GameObject& object) { return object.GetTransform<RectTransform>(); }

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = _owner->Parent();
    return parent ? Find(*parent) : nullptr;
}

void RectTransform::Set(AnchorPreset preset, Vector2 sizeDelta, Vector2 anchoredPosition) {
    const Placement before = Current();
    struct Shape {
        Vector2 min, max, pivot;
    };
    static constexpr Shape shapes[] = {
        {{0, 1}, {0, 1}, {0, 1}},          {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}},          {{1, 1}, {1, 1}, {1, 1}},
        {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
        {{0, 0}, {0, 0}, {0, 0}},          {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}},          {{1, 0}, {1, 0}, {1, 0}},
        {{0, 1}, {1, 1}, {0.5f, 1}},       {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},       {{0, 0}, {1, 0}, {0.5f, 0}},
        {{0, 0}, {0, 1}, {0, 0.5f}},       {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},       {{1, 0}, {1, 1}, {1, 0.5f}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}},
    };
    const Shape& s = shapes[static_cast<int>(preset)];
    _anchorMin = s.min;
    _anchorMax = s.max;
    _pivot = s.pivot;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchoredPosition;
    BumpIfMoved(before);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Placement before = Current();
    Vector2 change = value - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += Vector2::Scale(change, Vector2::One() - _pivot);
    BumpIfMoved(before);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Placement before = Current();
    Vector2 change = value - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vector2::Scale(change, _pivot);
    BumpIfMoved(before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Placement before = Current();
    Rect parent = ParentLocalRect();
    if (axis == Axis::Horizontal) _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    BumpIfMoved(before);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const Placement before = Current();
    bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    bool fromMax = edge == RectEdge::Right || edge == RectEdge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    if (horizontal) {
        _anchorMin.x = _anchorMax.x = anchor;
        _sizeDelta.x = size;
        _anchoredPosition.x = fromMax ? -inset - size * (1 - _pivot.x) : inset + size * _pivot.x;
    } else {
        _anchorMin.y = _anchorMax.y = anchor;
        _sizeDelta.y = size;
        _anchoredPosition.y = fromMax ? -inset - size * (1 - _pivot.y) : inset + size * _pivot.y;
    }
    BumpIfMoved(before);
}

Rect RectTransform::ParentLocalRect() const {
    if (const RectTransform* parent = ParentRect()) return parent->GetRect();
    return {};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vector2 size = Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::LocalPositionIn(const Rect& parentRect) const {
    // The pivot also picks the point between the anchors from which the position counts; at 0.5 it
    // is the middle of their span.
    Vector2 anchorReference = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorReference) + _anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 position) {
    const Placement before = Current();
    Vector2 current = LocalPosition();
    _anchoredPosition += position - current;
    BumpIfMoved(before);
}

Affine2 RectTransform::LocalToParentIn(const Rect& parentRect) const {
    return Affine2::TRS(LocalPositionIn(parentRect), _rotation, _localScale);
}

// Each ancestor's matrix goes on the left, so a point passes through the nearest parent first. The
// walk ends at the first parent without a RectTransform.
Affine2 RectTransform::LocalToWorld() const {
    Affine2 m = LocalToParent();
    for (const RectTransform* p = ParentRect(); p; p = p->ParentRect()) m = p->LocalToParent() * m;
    return m;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine2 m = LocalToWorld();
    Rect r = GetRect();
    return {m.Apply({r.XMin(), r.YMin()}), m.Apply({r.XMin(), r.YMax()}), m.Apply({r.XMax(), r.YMax()}),
            m.Apply({r.XMax(), r.YMin()})};
}

}  // namespace Engine::UI
