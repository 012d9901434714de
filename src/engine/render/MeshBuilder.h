#pragma once

// Shapes made of triangles, appended to a Mesh: filled and rounded rectangles, rounded
// outlines and textured quads. Sizes are in the mesh's units; pixelsPerUnit says how
// many screen pixels one unit covers, so corners get enough segments and every edge of a
// rounded shape a fringe one pixel wide that stands in for anti-aliasing.

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"

namespace Engine {

class MeshBuilder {
public:
    static void AddRect(Mesh& mesh, const Rect& rect, Color32 color);
    // uv covers the texture region drawn (0..1, v downwards as in the image).
    static void AddTexturedRect(Mesh& mesh, const Rect& rect, const Rect& uv, Color32 color);
    // A radius larger than half the shorter side is reduced to it; 0 is a plain rect.
    static void AddRoundedRect(Mesh& mesh, const Rect& rect, float radius, Color32 color, float pixelsPerUnit = 1.0f);
    // A ring of the given thickness just inside the rectangle's edge, soft on both sides.
    static void AddRoundedOutline(Mesh& mesh, const Rect& rect, float radius, float thickness, Color32 color,
                                  float pixelsPerUnit = 1.0f);
    static void AddCircle(Mesh& mesh, Vector2 center, float radius, Color32 color, float pixelsPerUnit = 1.0f);
};

}  // namespace Engine
