#pragma once

// One outlined rectangle of the tutorial's highlight layer: a translucent fill and a
// border in the same colour (either may be absent).
//
//     HighlightedRect* rect = HighlightedRect::Create(layer);
//     rect->SetColor(color);

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Game::Tutorial {

class HighlightedRect final : public Engine::Component {
public:
    static constexpr float BorderWidth = 3.0f;
    static constexpr float CornerRadius = 6.0f;

    // Built under parent, anchored with its pivot at the parent's top-left corner.
    static HighlightedRect* Create(Engine::GameObject& parent);

    void SetColor(const Engine::Color& color);
    Engine::UI::RectTransform& Rect() const;

    Engine::UI::Image* m_border = nullptr;
    Engine::UI::Image* m_fill = nullptr;
};

}  // namespace Game::Tutorial
