#pragma once

// A 2D affine transform (a 2x2 linear part and a translation), used for the toolkit's
// local-to-parent and local-to-world placement. Compose with operator* (the right-hand
// transform applies first), map points with Apply and undo with Inverse.

#include "engine/render/Vector2.h"

namespace Engine {

struct Affine2 {
    // x' = a * x + b * y + tx;  y' = c * x + d * y + ty
    float a = 1.0f, b = 0.0f, tx = 0.0f;
    float c = 0.0f, d = 1.0f, ty = 0.0f;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, t.x, 0, 1, t.y}; }
    static constexpr Affine2 Scaling(Vector2 s) { return {s.x, 0, 0, 0, s.y, 0}; }
    // Counter-clockwise, in degrees (y up).
    static Affine2 Rotation(float degrees);
    // Translate * rotate * scale: how a child is placed in its parent.
    static Affine2 TRS(Vector2 translation, float degrees, Vector2 scale);

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
                c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // A transform that scales to zero has no inverse; it gives the identity, so hit
    // tests against a collapsed element simply miss.
    Affine2 Inverse() const;
    // The length of the transformed unit x vector: the scale a text or a stroke sees.
    float ScaleX() const;
};

}  // namespace Engine
