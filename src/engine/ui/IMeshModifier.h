#pragma once

// The per-vertex hook: a component on the same object as a graphic that implements this
// is called each time the graphic builds its vertices, after the graphic itself, and may
// change them (a gradient recolours them). Call Graphic::SetVerticesDirty when the
// modifier's own settings change, so the graphic rebuilds.

#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"

namespace Engine::UI {

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // rect is the graphic's rectangle in the same local units as the vertices.
    virtual void ModifyMesh(Mesh& mesh, const Rect& rect) = 0;
    // Modifiers that are switched off are skipped.
    virtual bool IsModifierActive() const = 0;
};

}  // namespace Engine::UI
