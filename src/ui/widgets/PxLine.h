#pragma once

// Keeps a thin line one physical pixel high: when created, the element's height is
// divided by the screen density, so a line authored one layout unit high is one pixel
// on every screen. The density is the screen bridge's, from the native bridges in the
// interface root's ServiceScope; without them the height is kept.
//
//     auto& rt = Engine::UI::RectTransform::Of(*line);  rt.SetSizeDelta({0, 1});
//     line->AddComponent<Tovera::UI::PxLine>();

#include "engine/scene/Component.h"

namespace Tovera::UI {

class PxLine : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Tovera::UI
