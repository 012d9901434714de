#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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
    EXPECT_EQ(r->ReadPixel(50, 11), (Color32{0, 0, 255, 255}));      // straight edge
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
    ::testing::Values(
        RoundedShape{"Filled", [](Mesh& m) { MeshBuilder::AddRoundedRect(m, {10, 10, 80, 80}, 20, {0, 0, 255, 255}); }, true},
        RoundedShape{"Outline",
                     [](Mesh& m) { MeshBuilder::AddRoundedOutline(m, {10, 10, 80, 80}, 20, 4, {0, 0, 255, 255}); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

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
