#pragma once

// A two-colour linear gradient painted into the vertices of the graphic on the same
// object: Color2 at the gradient's start, Color1 at its end, along a direction of Angle
// degrees (0 runs bottom to top, 90 left to right). The gradient multiplies each vertex's
// own colour, so a half-transparent vertex stays half-transparent. IgnoreRatio (default
// on) measures the direction in the element's unit square; off, in its true proportions.
//
//     object->AddComponent<Engine::UI::Image>();
//     auto* gradient = object->AddComponent<Tovera::UI::LinearGradient>();
//     gradient->SetColor2(top);  gradient->SetColor1(bottom);  gradient->SetAngle(180);

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/IMeshModifier.h"

namespace Tovera::UI {

class LinearGradient : public Engine::Component, public Engine::UI::IMeshModifier {
public:
    const Engine::Color& Color1() const { return m_color1; }
    void SetColor1(const Engine::Color& color);
    const Engine::Color& Color2() const { return m_color2; }
    void SetColor2(const Engine::Color& color);
    float Angle() const { return m_angle; }
    void SetAngle(float degrees);
    bool IgnoreRatio() const { return m_ignoreRatio; }
    void SetIgnoreRatio(bool value);

    // The gradient's colour (before the vertex colour) at a point of the rectangle.
    Engine::Color ColorAt(Engine::Vector2 point, const Engine::Rect& rect) const;

    void ModifyMesh(Engine::Mesh& mesh, const Engine::Rect& rect) override;
    bool IsModifierActive() const override { return IsActiveAndEnabled(); }

protected:
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }

private:
    void Rebuild();

    Engine::Color m_color1 = Engine::Color::White();
    Engine::Color m_color2 = Engine::Color::Black();
    float m_angle = 0.0f;
    bool m_ignoreRatio = true;
};

}  // namespace Tovera::UI
