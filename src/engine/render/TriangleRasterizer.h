#pragma once

// Fills triangles with interpolated vertex colours into RGBA pixels, the way a GPU does:
// positions keep a 1/256 pixel of precision, a pixel is covered when its centre is
// inside, and triangles that share an edge never both cover a pixel on it (top-left
// rule). SDL's software renderer cuts vertices down to whole pixels, which turns a soft
// edge's one-pixel fringe into steps and lets thin bands vanish in places; the offscreen
// renderer fills its solid triangles here instead.
//
//     Engine::TriangleRasterizer raster(pixels, pitch, width, height);
//     raster.SetClip(0, 0, 100, 50);
//     raster.Draw(mesh, mesh.indices.data(), static_cast<int>(mesh.indices.size()));

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

class TriangleRasterizer {
public:
    // Where each channel sits in a pixel's 4 bytes (a window's pixels may be BGRX).
    struct Layout {
        int r, g, b, a;
    };
    // Pixels are 4 bytes each; pitch is in bytes.
    TriangleRasterizer(std::uint8_t* pixels, int pitch, int width, int height, Layout layout = Layout{0, 1, 2, 3});
    // Limits drawing to [x, x + width) x [y, y + height), inside the target.
    void SetClip(int x, int y, int width, int height);
    // Draws indexCount / 3 triangles of the mesh in order; alpha below 255 blends over
    // what is there as SDL's blend mode does.
    void Draw(const Mesh& mesh, const int* indices, int indexCount);

    // A vertex's place as the rasteriser works with it.
    struct FixedPoint {
        std::int64_t x, y;  // in 1/256 pixel
    };

private:
    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, const FixedPoint& fa, const FixedPoint& fb,
              const FixedPoint& fc);

    std::uint8_t* _pixels;
    Layout _layout;
    int _pitch;
    int _width, _height;
    int _clipX0 = 0, _clipY0 = 0, _clipX1, _clipY1;
    std::vector<FixedPoint> _fixed;
};

}  // namespace Engine
