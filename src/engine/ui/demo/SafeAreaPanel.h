#pragma once

// Keeps its element's anchors on the screen's safe area (Engine::Screen), checked every
// frame, so what it holds never sits under a notch or a system bar. The gallery's own
// small fitter; the game has its own safe-area components.

#include "engine/scene/Component.h"

namespace Engine::UI {

class SafeAreaPanel : public Component {
public:
    // Applies the current safe area now.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace Engine::UI
