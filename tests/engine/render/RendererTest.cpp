#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshBuilder.h"

using Engine::Color;
using Engine::Color32;
using Engine::Mesh;
using Engine::MeshBuilder;
using Engine::Renderer;

namespace {

TEST(Renderer, OffscreenDrawsVertexColoursWhereTheTrianglesAre) {
    auto r = Renderer::CreateOffscreen(64, 32);
    EXPECT_EQ(r->Width(), 64);
    EXPECT_EQ(r->Height(), 32);
    r->BeginFrame(Color::FromBytes(10, 20, 30));
    Mesh mesh;
    MeshBuilder::AddRect(mesh, {8, 4, 16, 8}, {200, 0, 0, 255});
    r->DrawMesh(mesh, nullptr);
    r->Present();
    EXPECT_EQ(r->ReadPixel(12, 8), (Color32{200, 0, 0, 255}));
    EXPECT_EQ(r->ReadPixel(40, 20), (Color32{10, 20, 30, 255}));
}

TEST(Renderer, RoundedCornersLeaveTheCornerPixelUnpainted) {
    auto r = Renderer::CreateOffscreen(100, 100);
    r->BeginFrame(Color::White());
    Mesh mesh;
    MeshBuilder::AddRoundedRect(mesh, {10, 10, 80, 80}, 20, {0, 0, 255, 255});
    r->DrawMesh(mesh, nullptr);
    EXPECT_EQ(r->ReadPixel(11, 11), (Color32{255, 255, 255, 255}));  // outside the arc
    EXPECT_EQ(r->ReadPixel(50, 50), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(r->ReadPixel(50, 11), (Color32{0, 0, 255, 255}));  // straight edge
}

// Filled and outlined rounded rectangles at {10, 10, 80, 80}, radius 20.
struct RoundedShape {
    const char* name;
    void (*draw)(Mesh&);
    bool filledInside;
};

class RoundedCorners : public ::testing::TestWithParam<RoundedShape> {};

TEST_P(RoundedCorners, StayInsideTheStraightEdgesAndSoftenTheArc) {
    auto r = Renderer::CreateOffscreen(100, 100);
    r->BeginFrame(Color::White());
    Mesh mesh;
    GetParam().draw(mesh);
    r->DrawMesh(mesh, nullptr);
    const Color32 white{255, 255, 255, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(r->ReadPixel(50, 10), blue);  // the straight edges are hard and exact
    EXPECT_EQ(r->ReadPixel(10, 50), blue);
    EXPECT_EQ(r->ReadPixel(50, 50), GetParam().filledInside ? blue : white);
    // Just outside each straight edge, near where the arcs meet it: no faint step.
    for (int t = 24; t <= 30; ++t) {
        EXPECT_EQ(r->ReadPixel(t, 9), white) << "above the edge at x " << t;
        EXPECT_EQ(r->ReadPixel(9, t), white) << "left of the edge at y " << t;
        EXPECT_EQ(r->ReadPixel(90, 100 - t), white) << "right of the edge at y " << 100 - t;
    }
    // Along the arc pixels are partly covered (a hard staircase has none).
    int partial = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            if (Color32 p = r->ReadPixel(x, y); p.r > 0 && p.r < 255) ++partial;
    EXPECT_GE(partial, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, RoundedCorners,
    ::testing::Values(RoundedShape{"Filled",
                                   [](Mesh& m) {
                                       MeshBuilder::AddRoundedRect(m, {10, 10, 80, 80}, 20, {0, 0, 255, 255});
                                   },
                                   true},
                      RoundedShape{"Outline",
                                   [](Mesh& m) {
                                       MeshBuilder::AddRoundedOutline(m, {10, 10, 80, 80}, 20, 4, {0, 0, 255, 255});
                                   },
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounded shapes as the interface lays them out: built in units, scaled to pixels and
// placed off the pixel grid. Each pixel is compared with the share of it the true shape
// covers, from its distance to the edges: a step where an arc meets a straight edge, a
// ring that thins out to dashes or an edge half a pixel out all show as a wrong share.
struct SoftShape {
    const char* name;
    float width, height, radius, outline;  // units; outline 0 fills the shape
};

// Distance in pixels from p to the edge of a rounded rectangle, negative inside.
float EdgeDistance(float px, float py, float cx, float cy, float hx, float hy, float r) {
    const float qx = std::abs(px - cx) - (hx - r), qy = std::abs(py - cy) - (hy - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Covered(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

class SoftEdges : public ::testing::TestWithParam<std::tuple<SoftShape, float>> {};

TEST_P(SoftEdges, FollowTheTrueEdgeWithExactFillsOnEitherSide) {
    const auto [shape, scale] = GetParam();
    const float ox = 3.3f, oy = 2.6f;  // off the pixel grid, as centred layouts are
    const int w = static_cast<int>(shape.width * scale + 8), h = static_cast<int>(shape.height * scale + 8);
    auto r = Renderer::CreateOffscreen(w, h);
    r->BeginFrame(Color::White());
    Mesh mesh;
    const Engine::Rect rect{0, 0, shape.width, shape.height};
    const Color32 ink{20, 60, 200, 255}, paper{255, 255, 255, 255};
    if (shape.outline > 0) MeshBuilder::AddRoundedOutline(mesh, rect, shape.radius, shape.outline, ink, scale);
    else MeshBuilder::AddRoundedRect(mesh, rect, shape.radius, ink, scale);
    for (auto& v : mesh.vertices) v.position = {ox + v.position.x * scale, oy + v.position.y * scale};
    r->DrawMesh(mesh, nullptr);

    const float cx = ox + shape.width * scale / 2, cy = oy + shape.height * scale / 2;
    const float hx = shape.width * scale / 2, hy = shape.height * scale / 2, rad = shape.radius * scale;
    const float t = shape.outline * scale;
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float outer = EdgeDistance(px, py, cx, cy, hx, hy, rad);
            float expected = Covered(outer);
            float nearest = std::abs(outer);
            if (t > 0) {
                const float inner = EdgeDistance(px, py, cx, cy, hx - t, hy - t, std::max(rad - t, 0.0f));
                expected -= Covered(inner);
                nearest = std::min(nearest, std::abs(inner));
            }
            const Color32 seen = r->ReadPixel(x, y);
            // Well away from every edge the fill and the background are exact.
            if (nearest >= 0.6f && (expected == 0 || expected == 1)) {
                if (seen != (expected == 1 ? ink : paper) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is not the plain "
                                  << (expected == 1 ? "fill" : "background");
                continue;
            }
            const float coverage = (255.0f - seen.r) / (255.0f - ink.r);
            if (std::abs(coverage - expected) > 0.15f && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << " covered " << coverage << " instead of " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Buttons, pills, round icons, the back button's ring and outlined buttons, at interface
// scales 0.8 to 1.5 and the same on a double-density screen.
INSTANTIATE_TEST_SUITE_P(
    ShapesAndScales, SoftEdges,
    ::testing::Combine(::testing::Values(SoftShape{"Button", 160, 48, 14, 0}, SoftShape{"Pill", 120, 40, 20, 0},
                                         SoftShape{"Circle", 44, 44, 22, 0}, SoftShape{"BackRing", 44, 44, 22, 2},
                                         SoftShape{"OutlinedButton", 100, 48, 12, 2}, SoftShape{"HairRing", 30, 30, 15, 1}),
                       ::testing::Values(0.8f, 1.0f, 1.25f, 1.5f, 1.6f, 2.0f, 3.0f)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "At" + std::to_string(static_cast<int>(std::get<1>(info.param) * 100));
    });

// Triangles sharing edges, half transparent, laid off the grid: every pixel inside is
// blended exactly once (no seam left open, none drawn twice where pieces meet).
TEST(Renderer, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    auto r = Renderer::CreateOffscreen(40, 40);
    r->BeginFrame(Color::White());
    Mesh mesh;
    const Engine::Vector2 center{20.3f, 19.7f};
    const Color32 half{0, 0, 0, 128};
    int hub = mesh.AddVertex(center, half);
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 7;
        mesh.AddVertex({center.x + 15.1f * std::cos(a), center.y + 15.1f * std::sin(a)}, half);
    }
    for (int i = 0; i < 7; ++i) mesh.AddTriangle(hub, 1 + i, 1 + (i + 1) % 7);
    r->DrawMesh(mesh, nullptr);
    for (int y = 8; y < 32; ++y)
        for (int x = 8; x < 32; ++x) {
            if (std::hypot(x + 0.5f - center.x, y + 0.5f - center.y) > 13) continue;  // inside the heptagon
            EXPECT_NEAR(r->ReadPixel(x, y).r, 127, 1) << x << ", " << y;
        }
}

TEST(Renderer, BlendsHalfTransparentColourOverTheBackground) {
    auto r = Renderer::CreateOffscreen(20, 20);
    r->BeginFrame(Color::White());
    Mesh mesh;
    MeshBuilder::AddRect(mesh, {0, 0, 20, 20}, {0, 0, 0, 128});
    r->DrawMesh(mesh, nullptr);
    Color32 p = r->ReadPixel(10, 10);
    EXPECT_NEAR(p.r, 127, 2);
    EXPECT_NEAR(p.g, 127, 2);
}

TEST(Renderer, TexturesAreTintedByVertexColour) {
    auto r = Renderer::CreateOffscreen(16, 16);
    Engine::Bitmap white(4, 4);
    white.Fill({255, 255, 255, 255});
    r->BeginFrame(Color::Black());
    Mesh mesh;
    MeshBuilder::AddTexturedRect(mesh, {0, 0, 16, 16}, {0, 0, 1, 1}, {0, 255, 0, 255});
    r->DrawMesh(mesh, &white);
    EXPECT_EQ(r->ReadPixel(8, 8), (Color32{0, 255, 0, 255}));
    // The same bitmap is uploaded once, a changed one again.
    auto uploads = r->TextureUploadCount();
    r->DrawMesh(mesh, &white);
    EXPECT_EQ(r->TextureUploadCount(), uploads);
    white.Fill({255, 0, 0, 255});
    r->DrawMesh(mesh, &white);
    EXPECT_EQ(r->TextureUploadCount(), uploads + 1);
}

TEST(Renderer, SavesAPngThatReadsBackWithTheSameSizeAndPixels) {
    auto r = Renderer::CreateOffscreen(30, 20);
    r->BeginFrame(Color::FromBytes(62, 99, 221));
    r->Present();
    auto file = std::filesystem::temp_directory_path() / ("quenda_renderer_" + std::to_string(::getpid()) + ".png");
    r->SavePng(file);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    auto bitmap = Engine::Bitmap::FromPng(bytes);
    EXPECT_EQ(bitmap->Width(), 30);
    EXPECT_EQ(bitmap->Height(), 20);
    EXPECT_EQ(bitmap->GetPixel(5, 5), (Color32{62, 99, 221, 255}));
}

TEST(Renderer, ReportsBadSizesAndUnwritableFiles) {
    EXPECT_THROW(Renderer::CreateOffscreen(0, 10), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Renderer::CreateOffscreen(10, 20000), Engine::ArgumentOutOfRangeException);
    auto r = Renderer::CreateOffscreen(4, 4);
    EXPECT_THROW(r->ReadPixel(4, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(r->SavePng("/nonexistent-folder/x/shot.png"), Engine::InvalidOperationException);
}

}  // namespace
