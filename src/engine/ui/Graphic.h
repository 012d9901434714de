#pragma once

// Base of everything the interface draws: a colour, whether it takes pointer hits
// (RaycastTarget), and the vertices it builds in its own rectangle. Derived classes
// override OnPopulateMesh; the UiSystem asks for the parts each frame and the graphic
// rebuilds them only when its rectangle, its pixel density or something it draws has
// changed (SetVerticesDirty). Mesh modifiers on the same object (IMeshModifier) run
// after every rebuild.
//
// The tint multiplies the colour at drawing time without a rebuild; selectables use it
// for their colour transitions, so a fading button costs no new vertices.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

// One textured (or untextured, texture null) piece of a graphic's vertices.
struct MeshPart {
    Mesh mesh;
    std::shared_ptr<const Bitmap> texture;
};

class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Rebuild the vertices before the next drawing.
    void SetVerticesDirty() { _dirty = true; }

    // The vertices for this rectangle and density, rebuilt if anything changed.
    const std::vector<MeshPart>& GetMeshParts(const Rect& rect, float pixelsPerUnit);
    // Builds without the cache (tests, one-off uses).
    std::vector<MeshPart> BuildMeshParts(const Rect& rect, float pixelsPerUnit);

    // Whether a point in local units hits the graphic; the rectangle by default.
    virtual bool IsRaycastHit(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }

    // Times the vertices were rebuilt, for tests that check caching.
    int RebuildCount() const { return _rebuilds; }

protected:
    // Appends the graphic's parts for that rectangle; colours already carry GetColor().
    virtual void OnPopulateMesh(std::vector<MeshPart>& parts, const Rect& rect, float pixelsPerUnit) = 0;

private:
    friend class UiSystem;

    // The parts in screen pixels as the interface drew them last, with what they were
    // placed by; kept while neither the parts nor their placement change. Version is
    // unique among all graphics and changes only when the pixels would.
    struct ScreenCache {
        std::vector<Mesh> meshes;
        std::vector<Rect> bounds;  // of each mesh, screen pixels
        Affine2 toWorld;
        Color multiply;
        float screenHeight = -1.0f;
        int rebuild = -1;
        std::uint64_t version = 0;
    };

    void RunModifiers(std::vector<MeshPart>& parts, const Rect& rect);

    ScreenCache _screen;
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    bool _dirty = true;
    Rect _builtRect;
    float _builtDensity = 0.0f;
    int _rebuilds = 0;
    std::vector<MeshPart> _parts;
};

}  // namespace Engine::UI
