#pragma once

// Triangles to draw: vertices with a position, a colour and texture coordinates, and
// indices in threes. Graphics build their mesh in local units; the interface walks
// transform the positions to screen pixels before the Renderer draws them. A mesh with
// no texture draws its vertex colours; with one, the texture's texels are multiplied by
// them (so white text tinted by the vertex colour gives coloured text).

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vector2.h"

namespace Engine {

struct Vertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    int AddVertex(Vector2 position, Color32 color, Vector2 uv = {}) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int i0, int i1, int i2) {
        indices.push_back(i0);
        indices.push_back(i1);
        indices.push_back(i2);
    }
};

}  // namespace Engine
