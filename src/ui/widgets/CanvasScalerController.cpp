/*
 * Copies the viewport size into a canvas scaler on Awake, taking the given scaler or else one on
 * the same object; with neither it does nothing.
 */
#include "ui/widgets/CanvasScalerController.h"

#include "engine/ui/CanvasScaler.h"
#include "services/native/NativeUtil.h"

namespace Tovera::UI {

void CanvasScalerController::Awake() {
    auto* scaler = _canvasScaler.Get();
    if (!scaler) scaler = GetComponent<Engine::UI::CanvasScaler>();
    if (!scaler) return;
    const auto size = Tovera::NativeUtils::NativeUtil::Screen().ViewportSize();
    scaler->SetReferenceResolution({static_cast<float>(size.width), static_cast<float>(size.height)});
}

}  // namespace Tovera::UI
