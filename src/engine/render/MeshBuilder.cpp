#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {

namespace {

// Points along a rounded rectangle's outline, counter-clockwise from the right edge,
// for a corner radius r (already clamped) and a number of segments per corner.
void Outline(const Rect& rect, float r, int segments, std::vector<Vector2>& out) {
    out.clear();
    const Vector2 centers[4] = {{rect.XMax() - r, rect.YMax() - r},
                                {rect.XMin() + r, rect.YMax() - r},
                                {rect.XMin() + r, rect.YMin() + r},
                                {rect.XMax() - r, rect.YMin() + r}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            float angle = (corner + static_cast<float>(i) / segments) * std::numbers::pi_v<float> / 2;
            out.push_back({centers[corner].x + r * std::cos(angle), centers[corner].y + r * std::sin(angle)});
        }
    }
}

// Segments per quarter circle so that no chord strays more than a tenth of a pixel from
// the true arc: round at any scale, and no more triangles than that needs.
int SegmentsFor(float radiusPixels) {
    constexpr float MaxError = 0.1f;
    if (radiusPixels <= MaxError) return 2;
    const float step = 2.0f * std::acos(std::max(0.0f, 1.0f - MaxError / radiusPixels));
    return std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> / 2 / step)), 2, 64);
}

// Moves each outline point along the outward normal of its corner arc (or edge).
Vector2 Offset(const Rect& rect, float r, Vector2 p, float amount) {
    Vector2 c{std::clamp(p.x, rect.XMin() + r, rect.XMax() - r), std::clamp(p.y, rect.YMin() + r, rect.YMax() - r)};
    Vector2 n = p - c;
    float len = n.Length();
    if (len < 1e-6f) return p;
    return p + n * (amount / len);
}

// A filled ring between two outlines with matching point counts. With arcsOnly, the
// straight stretches between corner arcs (every pointsPerCorner-th gap) are left out.
void Band(Mesh& mesh, const std::vector<Vector2>& inner, Color32 innerColor, const std::vector<Vector2>& outer,
          Color32 outerColor, int pointsPerCorner = 0) {
    int base = static_cast<int>(mesh.vertices.size());
    int n = static_cast<int>(inner.size());
    for (int i = 0; i < n; ++i) {
        mesh.AddVertex(inner[i], innerColor);
        mesh.AddVertex(outer[i], outerColor);
    }
    for (int i = 0; i < n; ++i) {
        if (pointsPerCorner > 0 && i % pointsPerCorner == pointsPerCorner - 1) continue;
        int j = (i + 1) % n;
        // Where the band narrows to a point one triangle of the pair has no area; the
        // software rasteriser would still pay for it.
        if (!(inner[i] == outer[i])) mesh.AddTriangle(base + 2 * i, base + 2 * i + 1, base + 2 * j + 1);
        if (!(inner[j] == outer[j])) mesh.AddTriangle(base + 2 * i, base + 2 * j + 1, base + 2 * j);
    }
}

}  // namespace

void MeshBuilder::AddRect(Mesh& mesh, const Rect& rect, Color32 color) {
    int i0 = mesh.AddVertex({rect.XMin(), rect.YMin()}, color);
    int i1 = mesh.AddVertex({rect.XMax(), rect.YMin()}, color);
    int i2 = mesh.AddVertex({rect.XMax(), rect.YMax()}, color);
    int i3 = mesh.AddVertex({rect.XMin(), rect.YMax()}, color);
    mesh.AddTriangle(i0, i1, i2);
    mesh.AddTriangle(i0, i2, i3);
}

void MeshBuilder::AddTexturedRect(Mesh& mesh, const Rect& rect, const Rect& uv, Color32 color) {
    // Image rows run top to bottom while y runs upwards: the top edge takes v = uv.y.
    int i0 = mesh.AddVertex({rect.XMin(), rect.YMin()}, color, {uv.XMin(), uv.YMax()});
    int i1 = mesh.AddVertex({rect.XMax(), rect.YMin()}, color, {uv.XMax(), uv.YMax()});
    int i2 = mesh.AddVertex({rect.XMax(), rect.YMax()}, color, {uv.XMax(), uv.YMin()});
    int i3 = mesh.AddVertex({rect.XMin(), rect.YMax()}, color, {uv.XMin(), uv.YMin()});
    mesh.AddTriangle(i0, i1, i2);
    mesh.AddTriangle(i0, i2, i3);
}

void MeshBuilder::AddRoundedRect(Mesh& mesh, const Rect& rect, float radius, Color32 color, float pixelsPerUnit) {
    if (rect.width <= 0 || rect.height <= 0) return;
    float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    if (r * pixelsPerUnit < 0.5f) {
        AddRect(mesh, rect, color);
        return;
    }
    float fringe = 0.5f / std::max(pixelsPerUnit, 1e-3f);
    // Scratch reused between calls: tweened colours rebuild many rectangles a frame.
    thread_local std::vector<Vector2> outline, inner, outer;
    int segments = SegmentsFor(r * pixelsPerUnit);
    Outline(rect, r, segments, outline);
    inner.resize(outline.size());
    outer.resize(outline.size());
    // The arcs' fringe fades over one pixel centred on the true edge. It narrows to
    // nothing where an arc meets a straight edge, which stays exact: a fringe of full
    // width there would stand out of the edge as a faint step at every corner.
    const std::size_t perCorner = static_cast<std::size_t>(segments) + 1;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        std::size_t k = i % perCorner;
        bool arcEnd = k == 0 || k == perCorner - 1;
        inner[i] = arcEnd ? outline[i] : Offset(rect, r, outline[i], -fringe);
        outer[i] = arcEnd ? outline[i] : Offset(rect, r, outline[i], fringe);
    }
    int center = mesh.AddVertex(rect.Center(), color);
    int first = static_cast<int>(mesh.vertices.size());
    for (const Vector2& p : inner) mesh.AddVertex(p, color);
    int n = static_cast<int>(inner.size());
    for (int i = 0; i < n; ++i) mesh.AddTriangle(center, first + i, first + (i + 1) % n);
    Color32 clear = color;
    clear.a = 0;
    // Only the arcs get the soft fringe: the straight edges are axis-aligned and come out
    // crisp anyway, and every blended triangle is dear to the software rasteriser.
    Band(mesh, inner, color, outer, clear, segments + 1);
}

void MeshBuilder::AddRoundedOutline(Mesh& mesh, const Rect& rect, float radius, float thickness, Color32 color,
                                    float pixelsPerUnit) {
    if (rect.width <= 0 || rect.height <= 0 || thickness <= 0) return;
    float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    thread_local std::vector<Vector2> outline, inner;
    int segments = SegmentsFor(std::max(r, 1.0f) * pixelsPerUnit);
    Outline(rect, r, segments, outline);
    inner.resize(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Offset() needs a corner to push from; for sharp corners push straight in.
        inner[i] = r > 0 ? Offset(rect, r, outline[i], -thickness)
                         : Vector2{std::clamp(outline[i].x, rect.XMin() + thickness, rect.XMax() - thickness),
                                   std::clamp(outline[i].y, rect.YMin() + thickness, rect.YMax() - thickness)};
    }
    float fringe = 0.5f / std::max(pixelsPerUnit, 1e-3f);
    // Hairlines and sharp corners stay hard: there is no room or no arc to soften.
    if (r * pixelsPerUnit < 1.0f || thickness < 3 * fringe) {
        Band(mesh, inner, color, outline, color);
        return;
    }
    // As for filled corners: the arcs get a one-pixel fringe centred on each of their
    // two edges, narrowing to nothing where they meet the straight edges.
    thread_local std::vector<Vector2> bodyOuter, bodyInner, softOuter, softInner;
    bodyOuter.resize(outline.size());
    bodyInner.resize(outline.size());
    softOuter.resize(outline.size());
    softInner.resize(outline.size());
    bool softInside = r > thickness + fringe;
    const std::size_t perCorner = static_cast<std::size_t>(segments) + 1;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        std::size_t k = i % perCorner;
        bool arcEnd = k == 0 || k == perCorner - 1;
        bodyOuter[i] = arcEnd ? outline[i] : Offset(rect, r, outline[i], -fringe);
        softOuter[i] = arcEnd ? outline[i] : Offset(rect, r, outline[i], fringe);
        bodyInner[i] = arcEnd || !softInside ? inner[i] : Offset(rect, r, outline[i], -(thickness - fringe));
        softInner[i] = arcEnd || !softInside ? inner[i] : Offset(rect, r, outline[i], -(thickness + fringe));
    }
    Color32 clear = color;
    clear.a = 0;
    Band(mesh, bodyInner, color, bodyOuter, color);
    Band(mesh, bodyOuter, color, softOuter, clear, segments + 1);
    if (softInside) Band(mesh, bodyInner, color, softInner, clear, segments + 1);
}

void MeshBuilder::AddCircle(Mesh& mesh, Vector2 center, float radius, Color32 color, float pixelsPerUnit) {
    AddRoundedRect(mesh, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, color, pixelsPerUnit);
}

}  // namespace Engine
