#pragma once

// A graphic that draws nothing but still takes pointer hits over its rectangle, so an
// invisible area (around a bottom sheet, say) can catch taps.

#include "engine/ui/Graphic.h"

namespace Tovera::UI {

class EmptyRaycastGraphic final : public Engine::UI::Graphic {
protected:
    void OnPopulateMesh(std::vector<Engine::UI::MeshPart>& parts, const Engine::Rect&, float) override { parts.clear(); }
};

}  // namespace Tovera::UI
