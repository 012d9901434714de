#pragma once

// Lays out, draws and hit-tests the interface of one Runtime. Each frame the platform
// loop calls UpdateLayout (root canvases take the screen's size and scale, layout groups
// and size fitters arrange their children) and Render. Drawing walks every root canvas
// in sorting order and its tree depth first, so a later sibling draws over an earlier
// one; hit testing walks the same order backwards, so the topmost element wins.
//
//     Engine::UI::UiSystem ui(runtime);        // becomes UiSystem::Current()
//     ui.UpdateLayout();
//     ui.Render(*renderer);
//     if (ui.PrepareFrame()) ui.DrawFrame(*renderer);   // only when the picture changed
//     auto hits = ui.RaycastAll({120, 300});   // screen pixels, y down
//
// Each graphic keeps its vertices in screen pixels from the last frame and redoes them
// only when its own vertices, its placement or its colour multiplier change, so a frame
// where one cell animates transforms one cell. The same record tells whether a frame
// would differ at all from the one drawn last.
//
// Screen pixels have the origin at the top-left, y downwards; the canvases' world space
// is the same pixels with the origin at the bottom-left and y upwards. The newest
// UiSystem is current; destroying it makes the previous one current again.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"
#include "engine/render/Vector2.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class Bitmap;
class GameObject;
class Renderer;
class Runtime;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;
class RectTransform;

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
};

class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Throws InvalidOperationException when there is none.
    static UiSystem& Current();
    static UiSystem* CurrentOrNull();

    Runtime& GetRuntime() const { return _runtime; }

    // The pixel size the root canvases fill: the Screen's, unless set here (an offscreen
    // picture of another size, a test).
    Vector2 ScreenSize() const;
    void SetScreenSizeOverride(Vector2 pixels) { _screenOverride = pixels; }
    void ClearScreenSizeOverride() { _screenOverride = {}; }

    // The player's text size as a factor of every label's own (1: as designed), handed
    // to the root canvases at the next layout. Throws ArgumentOutOfRangeException unless
    // positive and finite.
    float TextScale() const { return _textScale; }
    void SetTextScale(float scale);

    // Active, enabled root canvases in drawing order.
    std::vector<Canvas*> RootCanvases() const;

    // Lays out every root canvas when anything that layout reads has changed since the
    // last pass (LayoutVersion, the screen's size and scale), else only the elements
    // asked for by LayOutAlone; a screen at rest costs no layout.
    void UpdateLayout();
    // Lays out only that element (a LayoutBoundary) at the next UpdateLayout, unless the
    // whole screen is laid out then anyway.
    void LayOutAlone(GameObject& element);
    // Passes over the whole screen, and elements laid out alone, since this was made.
    std::uint64_t FullLayoutCount() const { return _fullLayouts; }
    std::uint64_t AloneLayoutCount() const { return _aloneLayouts; }
    // Draws every canvas (UpdateLayout first); the caller begins and presents the frame.
    void Render(Renderer& renderer);
    // Lays out and gathers what a frame would show; true when that differs from what
    // DrawFrame drew last (always before the first). The gathered frame stays valid
    // until the tree changes, so DrawFrame follows at once.
    bool PrepareFrame();
    // After PrepareFrame: the screen pixels (y down) where the gathered frame can differ
    // from the one drawn last, empty when nowhere, unset when anywhere (nothing drawn
    // yet, or the pieces came or went).
    std::optional<Rect> ChangedArea() const;
    // The same as a few rectangles of whole pixels, each grown by the margin and kept
    // inside the screen, none sharing a pixel with another: two things animating far
    // apart (a clock and a cell, the rings of a wave) redraw only around themselves.
    // At most `most` rectangles; unset when anywhere.
    std::optional<std::vector<Rect>> ChangedPixelAreas(int margin, std::size_t most) const;
    // Draws what PrepareFrame gathered; the caller begins and presents the frame. With
    // areas, only what overlaps each, cut to it (for a target that kept the rest of the
    // picture and cleared just those areas).
    void DrawFrame(Renderer& renderer, const std::vector<Rect>& areas = {});

    // Every graphic under the point that takes hits, topmost first.
    std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);
    // The topmost object under the point that takes hits, or null.
    GameObject* RaycastTop(Vector2 screenPoint);

    Vector2 ScreenToWorld(Vector2 screenPoint) const { return {screenPoint.x, ScreenSize().y - screenPoint.y}; }
    Vector2 WorldToScreen(Vector2 worldPoint) const { return {worldPoint.x, ScreenSize().y - worldPoint.y}; }
    // The on-screen bounds of an element, in screen pixels (y down).
    Rect ScreenRectOf(const RectTransform& rect) const;

    // Graphics drawn by the last Render.
    int DrawnGraphicCount() const { return _drawnGraphics; }

private:
    // One piece of the gathered frame, and what identifies its pixels between frames.
    struct Piece {
        const Mesh* mesh;
        const Bitmap* texture;
        Rect bounds;
    };
    struct PieceKey {
        std::uint64_t version;
        std::uint64_t texture;
        std::uint64_t textureVersion;
        bool operator==(const PieceKey&) const = default;
    };

    void PrepareCanvas(Canvas& canvas) const;
    void Gather(GameObject& object, const Rect& parentRect, const Affine2& parentToWorld, float alpha, float pixelsPerUnit);
    void Add(Graphic& graphic, const Rect& rect, const Affine2& toWorld, Color multiply, float pixelsPerUnit);
    void Flush(Renderer& renderer);
    void DrawPieces(Renderer& renderer, const Rect* area);
    // Calls visit with the bounds of each piece that differs from the one drawn in its
    // place, and with that one's; false (nothing visited) when the change is everywhere.
    template <class Visit>
    bool VisitChangedBounds(Visit&& visit) const;

    Runtime& _runtime;
    UiSystem* _previous;
    std::vector<WeakRef<GameObject>> _layOutAlone;
    std::optional<std::uint64_t> _laidOutVersion;
    std::uint64_t _fullLayouts = 0;
    std::uint64_t _aloneLayouts = 0;
    Vector2 _screenOverride;
    float _textScale = 1.0f;
    float _screenHeight = 0.0f;
    std::vector<Piece> _pieces;
    std::vector<PieceKey> _keys;
    std::vector<PieceKey> _drawnKeys;
    std::vector<Rect> _drawnBounds;
    bool _drawnOnce = false;
    Mesh _batch;
    const Bitmap* _batchTexture = nullptr;
    int _drawnGraphics = 0;
};

}  // namespace Engine::UI
