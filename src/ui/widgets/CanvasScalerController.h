#pragma once

// Sets the interface scaler's reference resolution to the screen's size in
// density-independent units when created, so one layout unit is one such unit on every
// screen.
//
//     root->AddComponent<Tovera::UI::CanvasScalerController>(scaler);

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace Engine::UI {
class CanvasScaler;
}

namespace Tovera::UI {

class CanvasScalerController : public Engine::Component {
public:
    explicit CanvasScalerController(Engine::UI::CanvasScaler* canvasScaler = nullptr) : _canvasScaler(canvasScaler) {}

protected:
    void Awake() override;

private:
    Engine::WeakRef<Engine::UI::CanvasScaler> _canvasScaler;
};

}  // namespace Tovera::UI
