#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GlProbe.h"
#include "engine/render/SdlVideo.h"
#include "engine/render/SoftwareGl.h"
#include "engine/render/TriangleRasterizer.h"

namespace Engine {

namespace {

// Textures unused for this many frames are freed; a window flipping between two
// screens keeps both, a label whose text changes every frame does not pile up.
constexpr std::int64_t TextureKeepFrames = 300;

// The atlas of a GPU renderer: its side in texels, the largest bitmap it takes, and the
// white patch in its corner that solid triangles sample.
constexpr int AtlasSize = 2048;
constexpr int AtlasMaxSide = 512;
constexpr int WhitePatch = 4;

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    if (width < 1 || width > 16384)
        throw ArgumentOutOfRangeException("width", "The picture's width must be between 1 and 16384 pixels.");
    if (height < 1 || height > 16384)
        throw ArgumentOutOfRangeException("height", "The picture's height must be between 1 and 16384 pixels.");
    SdlVideo::Acquire();
    std::unique_ptr<Renderer> r(new Renderer());
    r->Resize(width, height);
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, const std::vector<std::string>& glProbeCommand,
                                                    const std::string& appId) {
    if (!window) throw ArgumentNullException("window");
    SdlVideo::Acquire();
    std::unique_ptr<Renderer> r(new Renderer());
    r->_window = window;
    // Without a display (SDL's offscreen or dummy driver) a GPU context buys nothing and
    // drags in the system's GL stack, so such windows draw in software.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool noDisplay = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // OpenGL rasterised on the CPU (llvmpipe and kin) spends several times what SDL's own
    // software renderer needs for flat 2D shapes, and must copy a kept picture to the
    // window every frame; that renderer draws into the window's own pixels, which stay
    // between frames. Where the system shows that OpenGL would be such a rasteriser, no GL
    // library is loaded at all; elsewhere the GL renderer is made and asked. A renderer
    // the user chose (SDL_RENDER_DRIVER) stays.
    const bool userChose = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    // Where the system cannot tell, a probe handed over by the application asks a copy of
    // the game, whose answer is kept for the next starts.
    const std::string driverName = driver ? driver : "";
    const std::filesystem::path cache = glProbeCommand.empty() ? std::filesystem::path() : GlProbe::CacheFile(appId);
    const std::time_t now = std::time(nullptr);
    std::string key;
    std::optional<GlProbe::Verdict> known;
    bool makeGl = !noDisplay && userChose;
    if (!noDisplay && !userChose) {
        const SoftwareGl::Facts facts = SoftwareGl::FromSystem(driverName);
        std::function<GlProbe::Verdict()> probe;
        if (!glProbeCommand.empty() && !SoftwareGl::Certain(facts)) {
            key = GlProbe::SystemKey(driverName);
            known = GlProbe::Remembered(cache, key, now);
            probe = [&] {
                return GlProbe::Run(glProbeCommand, driverName.empty() ? "" : "SDL_VIDEODRIVER=" + driverName, GlProbe::Deadline);
            };
        }
        const GlProbe::Decision decision = GlProbe::Decide(facts, known, probe);
        if (decision.remember) {
            GlProbe::Remember(cache, key, *decision.remember, now);
            known = decision.remember;
        }
        makeGl = decision.makeGl;
    }
    // SDL's software renderer shows the window's pixels through X11's shared memory, not
    // through a GL texture that would load the GL stack after all; a user's
    // SDL_FRAMEBUFFER_ACCELERATION wins over this default.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (makeGl) r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r->_renderer && !userChose) {
        const bool software = GlProbe::CurrentContextIsSoftware();
        // The window's own answer corrects a kept or probed one (a driver changed since,
        // or the probe could not say).
        const GlProbe::Verdict seen = software ? GlProbe::Verdict::Software : GlProbe::Verdict::Gpu;
        if (!key.empty() && known != seen) GlProbe::Remember(cache, key, seen, now);
        if (software) {
            SDL_DestroyRenderer(r->_renderer);
            r->_renderer = nullptr;
        }
    }
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->_renderer) throw InvalidOperationException(SdlError("Cannot create the window's renderer"));
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r->_renderer, &info) == 0) {
        if (info.flags & SDL_RENDERER_SOFTWARE) {
            r->_vertexBias = 0.5f;
            r->_keepsPicture = true;  // the window's surface
            r->_windowSurface = true;
        } else {
            r->_batching = info.max_texture_width >= AtlasSize && info.max_texture_height >= AtlasSize;
            r->_keepsPicture = r->_batching && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
        }
    }
    SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.texture);
    if (_white) SDL_DestroyTexture(_white);
    if (_atlas) SDL_DestroyTexture(_atlas);
    if (_canvas) SDL_DestroyTexture(_canvas);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    SdlVideo::Release();
}

int Renderer::Width() const {
    if (_surface) return _surface->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Renderer::Height() const {
    if (_surface) return _surface->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void Renderer::Resize(int width, int height) {
    if (_window) return;  // a window's renderer follows the window
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
        throw ArgumentOutOfRangeException("width", "The picture must be between 1 and 16384 pixels on each side.");
    if (_surface && _surface->w == width && _surface->h == height) return;
    for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.texture);
    _textures.clear();
    if (_white) SDL_DestroyTexture(_white);
    _white = nullptr;
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw InvalidOperationException(SdlError("Cannot create the offscreen surface"));
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) throw InvalidOperationException(SdlError("Cannot create the offscreen renderer"));
    _vertexBias = 0.5f;
    _keepsPicture = true;
    _pictureLost = true;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::BeginFrame(Color clear, std::optional<std::array<int, 4>> area) {
    std::vector<std::array<int, 4>> areas;
    if (area) areas.push_back(*area);
    if (BeginFrame(clear, areas) && area) SetClip(area);
}

bool Renderer::BeginFrame(Color clear, const std::vector<std::array<int, 4>>& areas) {
    FlushBatch();
    ++_frame;
    _drawCalls = 0;
    bool fresh = true;
    if (_keepsPicture && _batching) {
        if (EnsureCanvas(fresh)) SDL_SetRenderTarget(_renderer, _canvas);
    } else if (_keepsPicture) {
        // A surface's pixels stay unless it was made again (a resize).
        fresh = _pictureLost || Width() != _pictureWidth || Height() != _pictureHeight;
    }
    _pictureLost = false;
    _pictureWidth = Width();
    _pictureHeight = Height();
    _frameAreas.clear();
    Color32 c = clear.ToColor32();
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    if (!areas.empty() && !fresh) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        for (const auto& area : areas) {
            SDL_Rect r{area[0], area[1], area[2], area[3]};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderFillRect(_renderer, &r);
            _frameAreas.push_back(area);
        }
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    SDL_RenderClear(_renderer);
    return false;
}

bool Renderer::EnsureCanvas(bool& fresh) {
    fresh = false;
    int w = 0, h = 0;
    SDL_SetRenderTarget(_renderer, nullptr);  // the window's size, not the canvas's
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (_canvas && w == _canvasWidth && h == _canvasHeight) return true;
    if (_canvas) SDL_DestroyTexture(_canvas);
    fresh = true;
    _canvas = w > 0 && h > 0 ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
    if (!_canvas) {
        _keepsPicture = false;  // every frame whole, straight to the window
        return false;
    }
    SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
    _canvasWidth = w;
    _canvasHeight = h;
    return true;
}

SDL_Texture* Renderer::TextureFor(const Bitmap& bitmap) {
    TextureEntry& entry = _textures[bitmap.Id()];
    entry.lastFrame = _frame;
    if (entry.texture && entry.version == bitmap.Version()) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Pixels()), bitmap.Width(),
                                                              bitmap.Height(), 32, bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.version = bitmap.Version();
    ++_uploads;
    return entry.texture;
}

void Renderer::DrawMesh(const Mesh& mesh, const Bitmap* texture) {
    if (mesh.Empty()) return;
    if (_batching) {
        DrawBatched(mesh, texture);
        return;
    }
    if ((_surface || _windowSurface) && !texture && DrawSolid(mesh)) return;
    SDL_Texture* tex = texture ? TextureFor(*texture) : nullptr;
    if (texture && !tex) return;
    // SDL wants separate arrays; reuse our buffers so a frame allocates nothing. SDL's
    // software rasteriser cuts vertex positions down to whole pixels, so half a pixel is
    // added first: an edge then covers the pixels whose centres it covers, as a GPU
    // does, and a soft edge's fringe lands where it was laid instead of a pixel out.
    std::size_t n = mesh.vertices.size();
    _xy.resize(n * 2);
    _colors.resize(n);
    _uv.resize(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& v = mesh.vertices[i];
        _xy[2 * i] = v.position.x + _vertexBias;
        _xy[2 * i + 1] = v.position.y + _vertexBias;
        SDL_Color c{v.color.r, v.color.g, v.color.b, v.color.a};
        std::memcpy(&_colors[i], &c, sizeof(int));
        _uv[2 * i] = v.uv.x;
        _uv[2 * i + 1] = v.uv.y;
    }
    if (tex) {
        if (!CopyQuads(mesh, *texture, tex))
            Submit(tex, mesh.indices.data(), static_cast<int>(mesh.indices.size()), static_cast<int>(n), true);
        return;
    }
    // The software rasteriser blends a triangle through a temporary surface but writes an
    // opaque one straight to the target, so runs of opaque triangles go without blending.
    // Runs keep their order: what is drawn later still covers what came before.
    const int* indices = mesh.indices.data();
    int count = static_cast<int>(mesh.indices.size());
    auto opaque = [&](int t) {
        return mesh.vertices[indices[t]].color.a == 255 && mesh.vertices[indices[t + 1]].color.a == 255 &&
               mesh.vertices[indices[t + 2]].color.a == 255;
    };
    int start = 0;
    while (start < count) {
        bool runOpaque = opaque(start);
        int end = start + 3;
        while (end < count && opaque(end) == runOpaque) end += 3;
        if (!runOpaque && _vertexBias > 0 && WhiteTexture())
            Submit(_white, indices + start, end - start, static_cast<int>(n), true);
        else Submit(nullptr, indices + start, end - start, static_cast<int>(n), !runOpaque);
        start = end;
    }
}

bool Renderer::DrawSolid(const Mesh& mesh) {
    // Straight into the pixels SDL's software renderer draws to (the offscreen surface or
    // the window's), after what it still has queued (text, images).
    SDL_RenderFlush(_renderer);
    SDL_Surface* target = _surface ? _surface : SDL_GetWindowSurface(_window);
    if (!target || target->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& f = *target->format;
    // The byte each channel takes; a format without alpha keeps it in its unused byte.
    auto byteOf = [](Uint32 shift) {
        return SDL_BYTEORDER == SDL_LIL_ENDIAN ? static_cast<int>(shift / 8) : 3 - static_cast<int>(shift / 8);
    };
    TriangleRasterizer::Layout layout{byteOf(f.Rshift), byteOf(f.Gshift), byteOf(f.Bshift), 0};
    layout.a = f.Amask ? byteOf(f.Ashift) : 6 - layout.r - layout.g - layout.b;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    TriangleRasterizer raster(static_cast<std::uint8_t*>(target->pixels), target->pitch, target->w, target->h, layout);
    if (_clip) raster.SetClip((*_clip)[0], (*_clip)[1], (*_clip)[2], (*_clip)[3]);
    raster.Draw(mesh, mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    ++_drawCalls;
    return true;
}

bool Renderer::EnsureAtlas() {
    if (_atlas) return true;
    _atlas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, AtlasSize, AtlasSize);
    if (!_atlas) {
        _batching = false;  // draw the old way rather than not at all
        return false;
    }
    SDL_SetTextureBlendMode(_atlas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_atlas, SDL_ScaleModeNearest);
    // Clear once, so the borders around bitmaps are transparent; then the white patch.
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(AtlasSize) * AtlasSize * 4, 0);
    SDL_UpdateTexture(_atlas, nullptr, clear.data(), AtlasSize * 4);
    std::vector<std::uint8_t> white(static_cast<std::size_t>(WhitePatch) * WhitePatch * 4, 255);
    SDL_Rect patch{0, 0, WhitePatch, WhitePatch};
    SDL_UpdateTexture(_atlas, &patch, white.data(), WhitePatch * 4);
    _atlasSlots.clear();
    _shelfX = WhitePatch;
    _shelfY = 0;
    _shelfHeight = WhitePatch;
    return true;
}

const Renderer::AtlasSlot* Renderer::PlaceInAtlas(const Bitmap& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    if (w <= 0 || h <= 0 || w > AtlasMaxSide || h > AtlasMaxSide) return nullptr;
    auto it = _atlasSlots.find(bitmap.Id());
    if (it != _atlasSlots.end() && it->second.width == w && it->second.height == h) {
        if (it->second.version == bitmap.Version()) return &it->second;
    } else {
        // A new place on the current shelf, the next one, or (atlas full) a fresh atlas.
        const int bw = w + 2, bh = h + 2;
        if (_shelfX + bw > AtlasSize) {
            _shelfY += _shelfHeight;
            _shelfX = 0;
            _shelfHeight = 0;
        }
        if (_shelfY + bh > AtlasSize) {
            FlushBatch();  // what is queued still samples the old places
            _atlasSlots.clear();
            _shelfX = WhitePatch;
            _shelfY = 0;
            _shelfHeight = WhitePatch;
        }
        AtlasSlot slot{_shelfX, _shelfY, w, h, 0};
        _shelfX += bw;
        _shelfHeight = std::max(_shelfHeight, bh);
        it = _atlasSlots.insert_or_assign(bitmap.Id(), slot).first;
    }
    // The bitmap with a clear border of one texel, so nearest sampling at a quad's edge
    // never picks up a neighbour.
    AtlasSlot& slot = it->second;
    const int bw = w + 2, bh = h + 2;
    _staging.assign(static_cast<std::size_t>(bw) * bh * 4, 0);
    for (int row = 0; row < h; ++row)
        std::memcpy(&_staging[(static_cast<std::size_t>(row + 1) * bw + 1) * 4],
                    bitmap.Pixels() + static_cast<std::ptrdiff_t>(row) * bitmap.Pitch(), static_cast<std::size_t>(w) * 4);
    SDL_Rect area{slot.x, slot.y, bw, bh};
    SDL_UpdateTexture(_atlas, &area, _staging.data(), bw * 4);
    slot.version = bitmap.Version();
    ++_uploads;
    return &slot;
}

void Renderer::DrawBatched(const Mesh& mesh, const Bitmap* texture) {
    if (!EnsureAtlas()) {
        DrawMesh(mesh, texture);
        return;
    }
    SDL_Texture* target = _atlas;
    // Texture coordinates in the atlas: u' = offset + u * scale.
    float u0 = (WhitePatch / 2.0f) / AtlasSize, v0 = u0, us = 0, vs = 0;
    if (texture) {
        if (const AtlasSlot* slot = PlaceInAtlas(*texture)) {
            u0 = static_cast<float>(slot->x + 1) / AtlasSize;
            v0 = static_cast<float>(slot->y + 1) / AtlasSize;
            us = static_cast<float>(slot->width) / AtlasSize;
            vs = static_cast<float>(slot->height) / AtlasSize;
        } else {
            target = TextureFor(*texture);  // too large for the atlas: its own texture
            if (!target) return;
            u0 = v0 = 0;
            us = vs = 1;
        }
    }
    if (target != _batchTexture) {
        FlushBatch();
        _batchTexture = target;
    }
    const int base = static_cast<int>(_batchColors.size());
    for (const Vertex& v : mesh.vertices) {
        _batchXy.push_back(v.position.x);
        _batchXy.push_back(v.position.y);
        _batchUv.push_back(u0 + v.uv.x * us);
        _batchUv.push_back(v0 + v.uv.y * vs);
        SDL_Color c{v.color.r, v.color.g, v.color.b, v.color.a};
        int packed;
        std::memcpy(&packed, &c, sizeof(int));
        _batchColors.push_back(packed);
    }
    for (int index : mesh.indices) _batchIndices.push_back(base + index);
}

void Renderer::FlushBatch() {
    if (!_batchIndices.empty() && _batchTexture) {
        SDL_RenderGeometryRaw(_renderer, _batchTexture, _batchXy.data(), sizeof(float) * 2,
                              reinterpret_cast<const SDL_Color*>(_batchColors.data()), sizeof(int), _batchUv.data(),
                              sizeof(float) * 2, static_cast<int>(_batchColors.size()), _batchIndices.data(),
                              static_cast<int>(_batchIndices.size()), sizeof(int));
        ++_drawCalls;
    }
    _batchXy.clear();
    _batchUv.clear();
    _batchColors.clear();
    _batchIndices.clear();
    _batchTexture = nullptr;
}

SDL_Texture* Renderer::WhiteTexture() {
    if (_white) return _white;
    SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!one) return nullptr;
    SDL_FillRect(one, nullptr, SDL_MapRGBA(one->format, 255, 255, 255, 255));
    _white = SDL_CreateTextureFromSurface(_renderer, one);
    SDL_FreeSurface(one);
    if (_white) SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);
    return _white;
}

bool Renderer::CopyQuads(const Mesh& mesh, const Bitmap& bitmap, SDL_Texture* texture) {
    // Text and sprites are mostly upright rectangles of one colour; the rasteriser copies
    // those far faster than it maps triangles, so they take that way when every quad
    // of the mesh qualifies (as AddTexturedRect lays them out).
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    if (v.size() % 4 != 0 || idx.size() != v.size() / 4 * 6) return false;
    for (std::size_t q = 0; q < v.size(); q += 4) {
        const int base = static_cast<int>(q);
        const int* i = &idx[q / 4 * 6];
        if (i[0] != base || i[1] != base + 1 || i[2] != base + 2 || i[3] != base || i[4] != base + 2 || i[5] != base + 3)
            return false;
        const Vertex &a = v[q], &b = v[q + 1], &c = v[q + 2], &d = v[q + 3];
        if (a.position.y != b.position.y || c.position.y != d.position.y || a.position.x != d.position.x ||
            b.position.x != c.position.x || !(b.position.x > a.position.x) || !(a.position.y > d.position.y))
            return false;
        if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
        if (a.uv.x != d.uv.x || b.uv.x != c.uv.x || a.uv.y != b.uv.y || c.uv.y != d.uv.y) return false;
    }
    for (std::size_t q = 0; q < v.size(); q += 4) {
        const Vertex &a = v[q], &c = v[q + 2];
        SDL_SetTextureColorMod(texture, a.color.r, a.color.g, a.color.b);
        SDL_SetTextureAlphaMod(texture, a.color.a);
        SDL_Rect src{static_cast<int>(std::lround(a.uv.x * bitmap.Width())),
                     static_cast<int>(std::lround(c.uv.y * bitmap.Height())),
                     static_cast<int>(std::lround((c.uv.x - a.uv.x) * bitmap.Width())),
                     static_cast<int>(std::lround((a.uv.y - c.uv.y) * bitmap.Height()))};
        // The pixels whose centres the quad covers, as a GPU picks them (SDL would cut
        // the corner down to whole pixels and put text a pixel left of the GPU's).
        const float x0 = std::floor(a.position.x + 0.5f), x1 = std::floor(c.position.x + 0.5f);
        const float y0 = std::floor(c.position.y + 0.5f), y1 = std::floor(a.position.y + 0.5f);
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopyF(_renderer, texture, &src, &dst);
        ++_drawCalls;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Renderer::Submit(SDL_Texture* texture, const int* indices, int indexCount, int vertexCount, bool blend) {
    if (!texture) SDL_SetRenderDrawBlendMode(_renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometryRaw(_renderer, texture, _xy.data(), sizeof(float) * 2, reinterpret_cast<const SDL_Color*>(_colors.data()),
                          sizeof(int), texture ? _uv.data() : nullptr, sizeof(float) * 2, vertexCount, indices, indexCount,
                          sizeof(int));
    ++_drawCalls;
}

void Renderer::SetClip(std::optional<std::array<int, 4>> xywh) {
    FlushBatch();
    _clip = xywh;
    if (!xywh) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect r{(*xywh)[0], (*xywh)[1], (*xywh)[2], (*xywh)[3]};
    SDL_RenderSetClipRect(_renderer, &r);
}

void Renderer::Present() {
    FlushBatch();
    if (_canvas && KeepsPicture()) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _canvas, nullptr, nullptr);
    }
    if (_window && _windowSurface && !_frameAreas.empty()) {
        // Only the redrawn areas go to the window; the rest of it is already there.
        SDL_RenderFlush(_renderer);
        std::vector<SDL_Rect> rects;
        for (const auto& a : _frameAreas) rects.push_back({a[0], a[1], a[2], a[3]});
        if (SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size())) != 0)
            SDL_RenderPresent(_renderer);
    } else if (_window) {
        SDL_RenderPresent(_renderer);
    } else {
        SDL_RenderFlush(_renderer);
    }
    EvictUnused();
}

void Renderer::EvictUnused() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastFrame > TextureKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Surface* Renderer::Snapshot() const {
    SDL_RenderFlush(_renderer);
    if (_surface) {
        return SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return nullptr;
    // The kept picture, not the window's buffer (undefined once presented).
    const bool canvas = _canvas && KeepsPicture() && _canvasWidth == shot->w && _canvasHeight == shot->h;
    if (canvas) SDL_SetRenderTarget(_renderer, _canvas);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    if (canvas) SDL_SetRenderTarget(_renderer, nullptr);
    return shot;
}

Color32 Renderer::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw ArgumentOutOfRangeException("x", "The pixel lies outside the picture.");
    SDL_RenderFlush(_renderer);
    std::uint8_t p[4] = {0, 0, 0, 0};
    if (_surface) {
        SDL_LockSurface(_surface);
        const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
        std::memcpy(p, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
        SDL_UnlockSurface(_surface);
    } else {
        SDL_Rect r{x, y, 1, 1};
        const bool canvas = _canvas && KeepsPicture();
        if (canvas) SDL_SetRenderTarget(_renderer, _canvas);
        SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
        if (canvas) SDL_SetRenderTarget(_renderer, nullptr);
    }
    return {p[0], p[1], p[2], p[3]};
}

namespace {

// SDL_image writes through SDL's stream, which drops the errors of the final writes (a
// full disk left a cut file behind a success). The PNG goes to memory first; the file is
// then written here, where every failure is seen.
std::vector<std::uint8_t> EncodePng(SDL_Surface* surface) {
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw InvalidOperationException(SdlError("Cannot encode the picture"));
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
        return whence == RW_SEEK_CUR && offset == 0 ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    const int rc = IMG_SavePNG_RW(surface, stream, 1);
    if (rc != 0) throw InvalidOperationException(std::string("Cannot encode the picture: ") + IMG_GetError());
    return bytes;
}

}  // namespace

void Renderer::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* shot = Snapshot();
    if (!shot) throw InvalidOperationException(SdlError("Cannot copy the picture"));
    std::vector<std::uint8_t> png;
    try {
        png = EncodePng(shot);
    } catch (...) {
        SDL_FreeSurface(shot);
        throw;
    }
    SDL_FreeSurface(shot);
    const auto fail = [&](int error) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) std::remove(file.c_str());  // no cut picture left behind
        throw InvalidOperationException("Cannot write the screenshot \"" + file.string() + "\": " + std::strerror(error));
    };
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw InvalidOperationException("Cannot write the screenshot \"" + file.string() + "\": " + std::strerror(errno));
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size() && std::fflush(out) == 0;
    int error = errno;
    if (std::fclose(out) != 0 && written) {
        error = errno;
        fail(error);
    }
    if (!written) fail(error);
}

}  // namespace Engine
