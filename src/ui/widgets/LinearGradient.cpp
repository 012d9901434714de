/*
 * Recolours a graphic's vertices in place. A setter given a new value calls Rebuild, which marks
 * the graphic's vertices dirty, and ModifyMesh multiplies each vertex colour by what ColorAt gives
 * for its position.
 */
#include "ui/widgets/LinearGradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Graphic.h"

namespace Tovera::UI {

namespace {

// Compared with a squared distance, so colours closer than about 0.00001 count as equal.
constexpr float kEpsilon = 1e-10f;

bool Differs(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al >= kEpsilon;
}

std::uint8_t ToByte(float fraction) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void LinearGradient::SetColor1(const Engine::Color& color) {
    if (!Differs(color, m_color1)) return;
    m_color1 = color;
    Rebuild();
}

void LinearGradient::SetColor2(const Engine::Color& color) {
    if (!Differs(color, m_color2)) return;
    m_color2 = color;
    Rebuild();
}

void LinearGradient::SetAngle(float degrees) {
    if (degrees == m_angle) return;
    m_angle = degrees;
    Rebuild();
}

void LinearGradient::SetIgnoreRatio(bool value) {
    if (value == m_ignoreRatio) return;
    m_ignoreRatio = value;
    Rebuild();
}

void LinearGradient::Rebuild() {
    if (auto* graphic = GetComponent<Engine::UI::Graphic>()) graphic->SetVerticesDirty();
}

Engine::Color LinearGradient::ColorAt(Engine::Vector2 point, const Engine::Rect& rect) const {
    const double radians = static_cast<double>(m_angle) * std::numbers::pi / 180.0;
    double d1 = std::cos(radians), d2 = std::sin(radians);
    // Scales the vertical part by height over width, then restores unit length: at 45 degrees on a
    // 200 by 100 rectangle, (d1, d2) goes from (0.707, 0.707) to about (0.447, 0.894).
    if (!m_ignoreRatio && rect.width != 0.0f) {
        d1 *= static_cast<double>(rect.height) / rect.width;
        const double length = std::sqrt(d1 * d1 + d2 * d2);
        // A zero height at angle 0 leaves no direction; zeroing both parts gives the halfway
        // colour everywhere.
        if (length <= 1e-5) {
            d1 = d2 = 0.0;
        } else {
            d1 /= length;
            d2 /= length;
        }
    }
    const double u = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0;
    const double v = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0;
    // Projects the offset from the centre onto the direction. At angle 0 t equals v and at 90 it
    // equals u; at 45 in the unit square the corner (1, 1) reaches about 1.207 and is clamped to
    // 1.
    const float t = static_cast<float>(std::clamp(0.5 + (u - 0.5) * d2 + (v - 0.5) * d1, 0.0, 1.0));
    return m_color2 + (m_color1 - m_color2) * t;
}

void LinearGradient::ModifyMesh(Engine::Mesh& mesh, const Engine::Rect& rect) {
    for (Engine::Vertex& vertex : mesh.vertices) {
        const Engine::Color g = ColorAt(vertex.position, rect);
        const Engine::Color32 c = vertex.color;
        vertex.color = {ToByte(g.r * (c.r / 255.0f)), ToByte(g.g * (c.g / 255.0f)), ToByte(g.b * (c.b / 255.0f)),
                        ToByte(g.a * (c.a / 255.0f))};
    }
}

}  // namespace Tovera::UI
