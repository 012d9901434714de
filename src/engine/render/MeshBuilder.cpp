#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {

namespace {

// A rounded rectangle's corner centres (counter-clockwise from the upper right), and
// which of the straight edges before each corner has a length.
struct Corners {
    Vector2 centers[4];
    bool edgeBefore[4];

    Corners(const Rect& rect, float r)
        : centers{{rect.XMax() - r, rect.YMax() - r},
                  {rect.XMin() + r, rect.YMax() - r},
                  {rect.XMin() + r, rect.YMin() + r},
                  {rect.XMax() - r, rect.YMin() + r}} {
        const float tiny = 1e-5f * std::max(rect.width, rect.height);
        const bool tall = rect.height - 2 * r > tiny, wide = rect.width - 2 * r > tiny;
        edgeBefore[0] = edgeBefore[2] = tall;
        edgeBefore[1] = edgeBefore[3] = wide;
    }
};

// Points along the outline of a rounded rectangle (corner radius r, already clamped)
// moved inwards by inset (outwards when negative), counter-clockwise from the right edge
// with the given number of segments per corner. Where the inset passes a corner's
// centre that corner turns sharp. A corner's first point is left out where the straight
// edge before it has no length (a circle, the ends of a pill), so the arcs do not meet
// in a pair of equal points; that depends on rect and r only, so every contour of one
// shape has the same number of points and bands can join them point by point. The arcs
// end exactly on the lines through the corner centres, where the inside's pieces meet
// them (see FillInside).
void Contour(const Rect& rect, float r, int segments, float inset, std::vector<Vector2>& out) {
    out.clear();
    const Corners corners(rect, r);
    const Vector2 diagonals[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Vector2 axes[5] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const float along = r - inset;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 c = corners.centers[corner];
        for (int i = corners.edgeBefore[corner] ? 0 : 1; i <= segments; ++i) {
            if (along <= 0) {
                out.push_back(c + diagonals[corner] * along);
            } else if (i == 0 || i == segments) {
                out.push_back(c + axes[corner + (i == 0 ? 0 : 1)] * along);
            } else {
                float angle = (corner + static_cast<float>(i) / segments) * std::numbers::pi_v<float> / 2;
                out.push_back({c.x + along * std::cos(angle), c.y + along * std::sin(angle)});
            }
        }
    }
}

// Fills the inside of a contour laid by Contour with inset below r: a fan around each
// corner centre for the arcs and up to five rectangles between them, all meeting at
// shared points. Small triangles cost the software rasteriser far less than a fan from
// the middle, whose every long thin triangle spans half the shape.
void FillInside(Mesh& mesh, const Rect& rect, float r, int segments, float inset, const std::vector<Vector2>& contour,
                Color32 color) {
    const Corners corners(rect, r);
    const float along = r - inset;
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vector2& p : contour) mesh.AddVertex(p, color);
    const int n = static_cast<int>(contour.size());
    int centers[4];
    for (int k = 0; k < 4; ++k) centers[k] = mesh.AddVertex(corners.centers[k], color);
    int at = 0;
    for (int k = 0; k < 4; ++k) {
        for (int i = corners.edgeBefore[k] ? 0 : 1; i <= segments; ++i, ++at)
            if (i > 0) mesh.AddTriangle(centers[k], first + (at + n - 1) % n, first + at);
    }
    auto quad = [&](float x0, float y0, float x1, float y1) {
        if (!(x1 > x0 && y1 > y0)) return;
        int a = mesh.AddVertex({x0, y0}, color), b = mesh.AddVertex({x1, y0}, color);
        int c = mesh.AddVertex({x1, y1}, color), d = mesh.AddVertex({x0, y1}, color);
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
    };
    const Vector2 lowLeft = corners.centers[2], upRight = corners.centers[0];
    const float left = lowLeft.x - along, right = upRight.x + along, bottom = lowLeft.y - along, top = upRight.y + along;
    quad(left, lowLeft.y, lowLeft.x, upRight.y);
    quad(lowLeft.x, lowLeft.y, upRight.x, upRight.y);
    quad(upRight.x, lowLeft.y, right, upRight.y);
    quad(lowLeft.x, upRight.y, upRight.x, top);
    quad(lowLeft.x, bottom, upRight.x, lowLeft.y);
}

// Segments per quarter circle so that no chord strays more than a tenth of a pixel from
// the true arc: round at any scale, and no more triangles than that needs.
int SegmentsFor(float radiusPixels) {
    constexpr float MaxError = 0.1f;
    if (radiusPixels <= MaxError) return 2;
    const float step = 2.0f * std::acos(std::max(0.0f, 1.0f - MaxError / radiusPixels));
    return std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> / 2 / step)), 2, 64);
}

// A closed band between two contours with matching point counts, each side in its own
// colour (a fringe fades from the shape's colour to the same colour made clear).
void Band(Mesh& mesh, const std::vector<Vector2>& inner, Color32 innerColor, const std::vector<Vector2>& outer,
          Color32 outerColor) {
    int base = static_cast<int>(mesh.vertices.size());
    int n = static_cast<int>(inner.size());
    for (int i = 0; i < n; ++i) {
        mesh.AddVertex(inner[i], innerColor);
        mesh.AddVertex(outer[i], outerColor);
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        // Where the band narrows to a point one triangle of the pair has no area.
        if (!(inner[i] == outer[i])) mesh.AddTriangle(base + 2 * i, base + 2 * i + 1, base + 2 * j + 1);
        if (!(inner[j] == outer[j])) mesh.AddTriangle(base + 2 * i, base + 2 * j + 1, base + 2 * j);
    }
}

Color32 Clear(Color32 color) {
    color.a = 0;
    return color;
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

// Soft edges: every edge, straight or curved, fades over one pixel centred on the true
// edge, from the full colour half a pixel inside to clear half a pixel outside. Sampled
// at pixel centres that is the share of each pixel the shape covers, the same along
// arcs and straight edges, so nothing steps where they meet; and an edge on a pixel
// boundary comes out hard.
void MeshBuilder::AddRoundedRect(Mesh& mesh, const Rect& rect, float radius, Color32 color, float pixelsPerUnit) {
    if (rect.width <= 0 || rect.height <= 0) return;
    float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    if (r * pixelsPerUnit < 0.5f) {
        AddRect(mesh, rect, color);
        return;
    }
    const float fringe = 0.5f / pixelsPerUnit;
    // Scratch reused between calls: tweened colours rebuild many rectangles a frame.
    thread_local std::vector<Vector2> inner, outer;
    const int segments = SegmentsFor(r * pixelsPerUnit);
    Contour(rect, r, segments, fringe, inner);
    Contour(rect, r, segments, -fringe, outer);
    FillInside(mesh, rect, r, segments, fringe, inner, color);
    Band(mesh, inner, color, outer, Clear(color));
}

void MeshBuilder::AddRoundedOutline(Mesh& mesh, const Rect& rect, float radius, float thickness, Color32 color,
                                    float pixelsPerUnit) {
    if (rect.width <= 0 || rect.height <= 0 || thickness <= 0) return;
    const float half = std::min(rect.width, rect.height) / 2;
    float r = std::clamp(radius, 0.0f, half);
    thread_local std::vector<Vector2> outer, inner, outerSoft, innerSoft;
    const int segments = SegmentsFor(std::max(r, 1.0f) * pixelsPerUnit);
    // Sharp corners have no arc to soften; the straight edges stay as laid.
    if (r * pixelsPerUnit < 0.5f) {
        Contour(rect, r, segments, 0, outer);
        Contour(rect, r, segments, std::min(thickness, half), inner);
        Band(mesh, inner, color, outer, color);
        return;
    }
    const float fringe = 0.5f / pixelsPerUnit;
    // A ring that leaves (nearly) no hole is the filled shape.
    if (thickness + fringe >= half) {
        AddRoundedRect(mesh, rect, r, color, pixelsPerUnit);
        return;
    }
    // Both edges get the fringe. Between the fringes the ring has its full colour; one
    // thinner than a pixel has, in a band of one pixel less its width, the share of a
    // pixel it covers, so it stays continuous instead of coming and going with the grid.
    const float pixels = thickness * pixelsPerUnit;
    Color32 body = color;
    if (pixels < 1.0f) body.a = static_cast<std::uint8_t>(std::lround(color.a * pixels));
    Contour(rect, r, segments, -fringe, outerSoft);
    Contour(rect, r, segments, std::min(fringe, thickness - fringe), outer);
    Contour(rect, r, segments, std::max(fringe, thickness - fringe), inner);
    Contour(rect, r, segments, thickness + fringe, innerSoft);
    Band(mesh, inner, body, outer, body);
    Band(mesh, outer, body, outerSoft, Clear(color));
    Band(mesh, inner, body, innerSoft, Clear(color));
}

void MeshBuilder::AddCircle(Mesh& mesh, Vector2 center, float radius, Color32 color, float pixelsPerUnit) {
    AddRoundedRect(mesh, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, color, pixelsPerUnit);
}

}  // namespace Engine
