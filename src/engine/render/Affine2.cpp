/*
 * Holds the transform operations that need trigonometry, a square root or a division guard.
 */
#include "engine/render/Affine2.h"

#include <cmath>
#include <numbers>

namespace Engine {

Affine2 Affine2::Rotation(float degrees) {
    if (degrees == 0.0f) return Identity();
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, -sn, 0, sn, cs, 0};
}

// The product applies right to left: scale, then rotate, then translate, so the translation is
// neither scaled nor turned.
Affine2 Affine2::TRS(Vector2 translation, float degrees, Vector2 scale) {
    return Translation(translation) * Rotation(degrees) * Scaling(scale);
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return Identity();
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one sent through the inverted linear part and negated: scale
    // 2 with tx 10 gives ia 0.5 and tx -5.
    return {ia, ib, -(ia * tx + ib * ty), ic, id, -(ic * tx + id * ty)};
}

float Affine2::ScaleX() const { return std::sqrt(a * a + c * c); }

}  // namespace Engine
