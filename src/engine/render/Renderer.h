#pragma once

// Draws meshes to a target of pixels: an offscreen RGBA surface (headless runs, tests,
// screenshots) or a window. Positions given to DrawMesh are screen pixels with y
// downwards, the origin at the top-left corner. A frame is BeginFrame (clears), any
// number of DrawMesh calls, then Present; ReadPixel and SavePng look at what has been
// drawn. Bitmaps are uploaded to textures on first use and dropped when a frame passes
// without them being drawn a few hundred times in a row.
//
// A GPU renderer (a window with OpenGL, software GL included) keeps small bitmaps in one
// atlas texture that also holds a white patch for solid colour, and joins the meshes of
// a frame into as few geometry calls as the textures allow: a screen of text and shapes
// costs a handful of calls instead of one or more per element. It also draws into a
// texture of its own that keeps the picture between frames (KeepsPicture), so a frame
// may begin with an area and redraw only that; Present copies the texture to the window.
// The software renderer draws each mesh as before, where rectangle copies beat textured
// triangles, and fills solid triangles itself at sub-pixel precision as a GPU would
// (TriangleRasterizer); its surface (offscreen, or the window's own) keeps the picture too. A window
// whose OpenGL is rasterised on the CPU gets the software renderer instead: it draws
// these shapes several times cheaper and sends only the redrawn area to the window.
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
    // Draws into the window (accelerated with vsync when the system offers it). With a
    // probe command (GlProbe), a system whose OpenGL may be software is asked through it
    // first, the answer kept in appId's cache folder.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, const std::vector<std::string>& glProbeCommand = {},
                                                     const std::string& appId = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsOffscreen() const { return _surface != nullptr; }
    int Width() const;
    int Height() const;
    // Offscreen only: a new surface of that size (the picture is lost).
    void Resize(int width, int height);

    // Clears the picture, or with an area (x, y, width, height in pixels; only when
    // KeepsPicture) just that area, and limits drawing to it until Present.
    void BeginFrame(Color clear, std::optional<std::array<int, 4>> area = std::nullopt);
    // Clears just those areas (they must not share pixels) when the last frame's picture
    // is still there, and returns true: the caller then draws into each (SetClip). False
    // when the whole picture was cleared (none given, nothing kept, or lost to a resize):
    // draw everything.
    bool BeginFrame(Color clear, const std::vector<std::array<int, 4>>& areas);
    // Whether the picture of the last frame is still there when the next one begins.
    bool KeepsPicture() const { return _keepsPicture; }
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
    // Software renderers: solid triangles through our own rasteriser (see
    // TriangleRasterizer); false when the target's pixels are not 4 bytes each.
    bool DrawSolid(const Mesh& mesh);
    void EvictUnused();
    SDL_Surface* Snapshot() const;  // caller frees

    // Where a bitmap sits in the atlas (texels, inside a clear border of one texel).
    struct AtlasSlot {
        int x = 0, y = 0, width = 0, height = 0;
        std::uint64_t version = 0;
    };
    void DrawBatched(const Mesh& mesh, const Bitmap* texture);
    bool EnsureAtlas();
    const AtlasSlot* PlaceInAtlas(const Bitmap& bitmap);
    void FlushBatch();
    // The texture the frames are kept in, made again at the output's size; false when
    // the renderer cannot draw into a texture. Sets fresh when it had to be made.
    bool EnsureCanvas(bool& fresh);

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Window* _window = nullptr;
    std::unordered_map<std::uint64_t, TextureEntry> _textures;
    std::vector<float> _xy;
    std::optional<std::array<int, 4>> _clip;  // what SetClip or BeginFrame's area set
    // Half a pixel added to triangle vertices (see DrawMesh); 0 for GPU renderers.
    float _vertexBias = 0.0f;
    // One white texel: blended solid triangles go through the texture path in software.
    SDL_Texture* _white = nullptr;
    SDL_Texture* WhiteTexture();
    std::vector<int> _colors;
    std::vector<float> _uv;
    std::int64_t _frame = 0;
    int _drawCalls = 0;
    bool _batching = false;  // GPU: meshes join one geometry call per run of a texture
    bool _keepsPicture = false;
    // A software renderer on a window: it draws into the window's surface, and a frame
    // that redrew an area sends only that area to the window.
    bool _windowSurface = false;
    bool _pictureLost = true;
    int _pictureWidth = 0, _pictureHeight = 0;
    std::vector<std::array<int, 4>> _frameAreas;  // cleared by BeginFrame, sent by Present
    SDL_Texture* _canvas = nullptr;
    int _canvasWidth = 0, _canvasHeight = 0;
    SDL_Texture* _atlas = nullptr;
    std::unordered_map<std::uint64_t, AtlasSlot> _atlasSlots;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    std::vector<std::uint8_t> _staging;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<float> _batchXy, _batchUv;
    std::vector<int> _batchColors, _batchIndices;
    std::uint64_t _uploads = 0;
};

}  // namespace Engine
