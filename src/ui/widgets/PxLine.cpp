#include "ui/widgets/PxLine.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/RectTransform.h"
#include "services/native/NativeUtil.h"

namespace Tovera::UI {

void PxLine::Awake() {
    auto& rect = Engine::UI::RectTransform::Of(GetGameObject());
    // The screen's bridge is in the interface root's scope; without it the size is kept.
    auto* native = Engine::ServiceScope::Find<Tovera::NativeUtils::NativeUtil>(GetGameObject());
    if (!native) return;
    const float density = native->Screen().Density();
    // A broken density report must not blow the line up or make it vanish.
    if (!(density > 0.0f)) return;
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, rect.Size().y / density);
}

}  // namespace Tovera::UI
