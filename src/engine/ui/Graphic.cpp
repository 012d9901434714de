/*
 * Caches the vertices of a graphic and runs the mesh modifiers over them. Setters just raise the
 * dirty flag, so several changes before a drawing cost one rebuild, in which the derived
 * OnPopulateMesh fills the parts and RunModifiers then alters them.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/IMeshModifier.h"

namespace Engine::UI {

void Graphic::SetColor(const Color& color) {
    if (color == _color) return;
    _color = color;
    _dirty = true;
}

const std::vector<MeshPart>& Graphic::GetMeshParts(const Rect& rect, float pixelsPerUnit) {
    if (_dirty || !(rect == _builtRect) || pixelsPerUnit != _builtDensity) {
        for (MeshPart& part : _parts) part.mesh.Clear();
        _parts.clear();
        OnPopulateMesh(_parts, rect, pixelsPerUnit);
        RunModifiers(_parts, rect);
        _builtRect = rect;
        _builtDensity = pixelsPerUnit;
        _dirty = false;
        ++_rebuilds;
    }
    return _parts;
}

// Leaves the cached parts, the dirty flag and the rebuild count as they were.
std::vector<MeshPart> Graphic::BuildMeshParts(const Rect& rect, float pixelsPerUnit) {
    std::vector<MeshPart> parts;
    OnPopulateMesh(parts, rect, pixelsPerUnit);
    RunModifiers(parts, rect);
    return parts;
}

void Graphic::RunModifiers(std::vector<MeshPart>& parts, const Rect& rect) {
    GameObject& object = GetGameObject();
    // Modifiers run in component order, so each works on the vertices left by those before it.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* modifier = dynamic_cast<IMeshModifier*>(object.GetComponentAt(i));
        if (!modifier || !modifier->IsModifierActive()) continue;
        for (MeshPart& part : parts) modifier->ModifyMesh(part.mesh, rect);
    }
}

}  // namespace Engine::UI
