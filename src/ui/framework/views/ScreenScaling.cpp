#include "ui/framework/views/ScreenScaling.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/MaxWidthFitter.h"

namespace Tovera::UI::Views {

void ScreenScaling::Apply(Engine::UI::CanvasScaler& scaler) {
    scaler.SetMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({ReferenceWidth, ReferenceHeight});
    // Expand takes the smaller ratio: a 600 x 800 window gives 1.5 and 1, so the scale is 1.
    scaler.SetMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::Expand);
    scaler.SetScaleLimits(MinimumScale, MaximumScale);
}

Engine::UI::MaxWidthFitter& ScreenScaling::KeepInColumn(Engine::GameObject& object, float margin, float maxWidth) {
    auto* fitter = object.GetComponent<Engine::UI::MaxWidthFitter>();
    // An existing fitter is reused, so a repeated call changes the limits instead of adding a
    // second one.
    if (!fitter) fitter = object.AddComponent<Engine::UI::MaxWidthFitter>();
    fitter->Set(maxWidth, margin);
    return *fitter;
}

}  // namespace Tovera::UI::Views
