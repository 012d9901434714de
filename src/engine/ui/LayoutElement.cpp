#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

float LayoutElement::PreferredHeight() const {
    if (!_heightFollowsText || _preferredHeight < 0) return _preferredHeight;
    const auto* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? _preferredHeight * canvas->TextScale() : _preferredHeight;
}

}  // namespace Engine::UI
