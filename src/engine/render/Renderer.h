#pragma once

// Draws meshes to a target of pixels: an offscreen RGBA surface (headless runs, tests,
// screenshots) or a window. Positions given to DrawMesh are screen pixels with y
// downwards, the origin at the top-left corner. A frame is BeginFrame (clears), any
// number of DrawMesh calls, then Present; ReadPixel and SavePng look at what has been
// drawn. Bitmaps are uploaded to textures on first use and dropped when a frame passes
// without them being drawn a few hundred times in a row.
//
//     auto renderer = Engine::Renderer::CreateOffscreen(412, 860);
//     renderer->BeginFrame(Engine::Color::White());
//     renderer->DrawMesh(mesh, nullptr);
//     renderer->SavePng("shot.png");

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class Bitmap;

class Renderer {
public:
    // A software renderer on a surface of the given size in pixels. Throws
    // ArgumentOutOfRangeException for a size below 1 or above 16384, and
    // InvalidOperationException when SDL cannot make the surface.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    // Draws into the window (accelerated with vsync when the system offers it).
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsOffscreen() const { return _surface != nullptr; }
    int Width() const;
    int Height() const;
    // Offscreen only: a new surface of that size (the picture is lost).
    void Resize(int width, int height);

    void BeginFrame(Color clear);
    // Draws triangles with vertex colours, textured with the bitmap when one is given.
    void DrawMesh(const Mesh& mesh, const Bitmap* texture);
    // Limits drawing to a pixel rectangle; nothing lifts the limit.
    void SetClip(std::optional<std::array<int, 4>> xywh);
    void Present();

    // Reads what has been drawn; ArgumentOutOfRangeException outside the target.
    Color32 ReadPixel(int x, int y) const;
    // Writes the picture as PNG; throws InvalidOperationException with SDL's reason.
    void SavePng(const std::filesystem::path& file) const;

    // Draw calls of the current frame, and textures uploaded since creation.
    int DrawCallCount() const { return _drawCalls; }
    std::uint64_t TextureUploadCount() const { return _uploads; }

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::int64_t lastFrame = 0;
    };

    Renderer() = default;
    SDL_Texture* TextureFor(const Bitmap& bitmap);
    bool CopyQuads(const Mesh& mesh, const Bitmap& bitmap, SDL_Texture* texture);
    void Submit(SDL_Texture* texture, const int* indices, int indexCount, int vertexCount, bool blend);
    void EvictUnused();
    SDL_Surface* Snapshot() const;  // caller frees

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Window* _window = nullptr;
    std::unordered_map<std::uint64_t, TextureEntry> _textures;
    std::vector<float> _xy;
    // Half a pixel added to triangle vertices (see DrawMesh); 0 for GPU renderers.
    float _vertexBias = 0.0f;
    // One white texel: blended solid triangles go through the texture path in software.
    SDL_Texture* _white = nullptr;
    SDL_Texture* WhiteTexture();
    std::vector<int> _colors;
    std::vector<float> _uv;
    std::int64_t _frame = 0;
    int _drawCalls = 0;
    std::uint64_t _uploads = 0;
};

}  // namespace Engine
