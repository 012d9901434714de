#include "tutorial/HighlightedRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/views/ViewNames.h"

namespace Game::Tutorial {

using namespace ::Tovera::UI::Views::Names;

HighlightedRect* HighlightedRect::Create(GameObject& parent) {
    auto* object = GameObject::Create("HighlightedRect", &parent);
    auto& rect = RectTransform::Of(*object);
    rect.Set(AnchorPreset::TopLeft);
    // Puts the pivot at the top-left corner, so the anchored position is that corner and a larger
    // size grows right and down, as HighlightedField's positions expect.
    rect.SetPivot({0.0f, 1.0f});
    auto* highlight = object->AddComponent<HighlightedRect>();
    highlight->m_fill = object->AddComponent<Engine::UI::Image>();
    highlight->m_fill->SetRadius(CornerRadius);
    // Neither image takes taps, which leaves them to the cells underneath.
    highlight->m_fill->SetRaycastTarget(false);
    auto* borderObject = GameObject::Create("Border", object);
    RectTransform::Of(*borderObject).Set(AnchorPreset::StretchAll);
    highlight->m_border = borderObject->AddComponent<Engine::UI::Image>();
    // The same radius as the fill, so the corners of the two images coincide.
    highlight->m_border->SetRadius(CornerRadius);
    highlight->m_border->SetOutlineWidth(BorderWidth);
    highlight->m_border->SetRaycastTarget(false);
    return highlight;
}

void HighlightedRect::SetColor(const Engine::Color& color) {
    if (m_fill) m_fill->SetColor(color);
    if (m_border) m_border->SetColor(color);
}

RectTransform& HighlightedRect::Rect() const { return RectTransform::Of(GetGameObject()); }

}  // namespace Game::Tutorial
