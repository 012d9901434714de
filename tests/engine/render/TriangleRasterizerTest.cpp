/*
 * Draws a quad of two triangles over a whole 8 by 4 pixel buffer through a narrower clip, then
 * compares each pixel's four bytes, so byte order and clipping are checked in one pass.
 */
#include "engine/render/TriangleRasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using Engine::Mesh;
using Engine::TriangleRasterizer;

namespace {

// A window's pixels may be blue, green, red, unused: the channels land in their bytes,
// and nothing is drawn outside the clip.
TEST(TriangleRasterizer, WritesInTheTargetsChannelOrderInsideTheClip) {
    constexpr int W = 8, H = 4;
    std::vector<std::uint8_t> pixels(W * H * 4, 0);
    // The colour's red, green, blue and alpha go to bytes 2, 1, 0 and 3, so 200, 100, 50, 255 is
    // stored as 50, 100, 200, 255.
    TriangleRasterizer raster(pixels.data(), W * 4, W, H, TriangleRasterizer::Layout{2, 1, 0, 3});
    // Start and size, not two corners: x 2 with width 4 leaves columns 2 to 5.
    raster.SetClip(2, 0, 4, H);
    Mesh mesh;
    const Engine::Color32 opaque{200, 100, 50, 255};
    int a = mesh.AddVertex({0, 0}, opaque), b = mesh.AddVertex({W, 0}, opaque);
    int c = mesh.AddVertex({W, H}, opaque), d = mesh.AddVertex({0, H}, opaque);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
    raster.Draw(mesh, mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &pixels[(y * W + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool inside = x >= 2 && x < 6;
            EXPECT_EQ(at(x, y), inside ? (std::array<int, 4>{50, 100, 200, 255}) : (std::array<int, 4>{0, 0, 0, 0}))
                << x << ", " << y;
        }
}

}  // namespace
