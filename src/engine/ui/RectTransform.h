#pragma once

// The placement of an interface element inside its parent's rectangle: anchors (fractions
// of the parent, minimum and maximum), a pivot (fraction of the element's own size), the
// anchored position (pivot relative to the anchors' reference point) and the size delta
// (size beyond the anchors' span); scale and rotation act around the pivot. The lower
// and upper offsets are the same placement seen as distances of the corners from their
// anchors. Units are the canvas's layout units; y grows upwards.
//
//     auto& rt = Engine::UI::RectTransform::Of(*object);   // made on first use
//     rt.Set(AnchorPreset::Center, {200, 48});            // 200 x 48, centred
//     rt.SetOffsetMin({16, 16});  rt.SetOffsetMax({-16, -16});
//     Engine::Rect local = rt.GetRect();                  // pivot at (0, 0)
//     Engine::Vector2 world = rt.TransformPoint(local.Center());
//
// Every value is computed from the tree when asked, so moving or resizing a parent moves
// its children at once. An object whose parent has no rect transform sits in a parent
// rectangle of size zero at the origin (the canvas root's case: the canvas gives it its
// position, size and scale).

#include <array>

#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"
#include "engine/render/Vector2.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/scene/TransformSlot.h"
#include "engine/ui/AnchorPreset.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform final : public TransformSlot {
public:
    explicit RectTransform(GameObject& owner) : _owner(&owner) {}

    // The object's rect transform, attached now if it has none. Throws
    // InvalidOperationException when the object carries another kind of transform.
    static RectTransform& Of(GameObject& object);
    static RectTransform* Find(const GameObject& object);

    GameObject& Owner() const { return *_owner; }
    RectTransform* ParentRect() const;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 LocalScale() const { return _localScale; }
    float LocalRotation() const { return _rotation; }  // degrees, counter-clockwise
    void SetAnchorMin(Vector2 v) { Assign(_anchorMin, v); }
    void SetAnchorMax(Vector2 v) { Assign(_anchorMax, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Assign(_anchorMin, min);
        Assign(_anchorMax, max);
    }
    void SetAnchoredPosition(Vector2 v) { Assign(_anchoredPosition, v); }
    void SetSizeDelta(Vector2 v) { Assign(_sizeDelta, v); }
    void SetPivot(Vector2 v) { Assign(_pivot, v); }
    void SetLocalScale(Vector2 v) { Assign(_localScale, v); }
    void SetLocalRotation(float degrees) { Assign(_rotation, degrees); }

    // Anchors and pivot of the preset, then size delta and anchored position.
    void Set(AnchorPreset preset, Vector2 sizeDelta = {}, Vector2 anchoredPosition = {});

    // Lower-left corner's offset from the lower-left anchor, and the upper-right's from
    // the upper-right anchor. Setting one keeps the other corner where it is.
    Vector2 OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    Vector2 OffsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Size on one axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size on that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The element's own rectangle in its local space (the pivot is the origin).
    Rect GetRect() const { return RectIn(ParentLocalRect()); }
    Vector2 Size() const { return GetRect().Size(); }
    // The pivot's place in the parent's local space.
    Vector2 LocalPosition() const { return LocalPositionIn(ParentLocalRect()); }
    // Moves the element so its pivot lands there (changes the anchored position).
    void SetLocalPosition(Vector2 position);

    // The same, for a known parent rectangle (used by walks that go top-down).
    Rect RectIn(const Rect& parentRect) const;
    Vector2 LocalPositionIn(const Rect& parentRect) const;
    Affine2 LocalToParentIn(const Rect& parentRect) const;

    Affine2 LocalToParent() const { return LocalToParentIn(ParentLocalRect()); }
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector2, 4> GetWorldCorners() const;

private:
    Rect ParentLocalRect() const;
    // Every change of placement counts as a layout change (LayoutVersion); writing the
    // same value again, as a layout pass does, does not.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        LayoutVersion::Bump();
    }
    struct Placement {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        bool operator==(const Placement&) const = default;
    };
    Placement Current() const { return {_anchorMin, _anchorMax, _anchoredPosition, _sizeDelta, _pivot}; }
    void BumpIfMoved(const Placement& before) const {
        if (!(Current() == before)) LayoutVersion::Bump();
    }

    GameObject* _owner;
    Vector2 _anchorMin = Vector2::Half();
    Vector2 _anchorMax = Vector2::Half();
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Vector2 _pivot = Vector2::Half();
    Vector2 _localScale = Vector2::One();
    float _rotation = 0.0f;
};

}  // namespace Engine::UI
