#include "ui/widgets/PxLine.h"

#include "engine/ui/RectTransform.h"
#include "services/native/NativeUtil.h"

namespace Tovera::UI {

void PxLine::Awake() {
    auto& rect = Engine::UI::RectTransform::Of(GetGameObject());
    const float density = Tovera::NativeUtils::NativeUtil::Screen().Density();
    // A broken density report must not blow the line up or make it vanish.
    if (!(density > 0.0f)) return;
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, rect.Size().y / density);
}

}  // namespace Tovera::UI
