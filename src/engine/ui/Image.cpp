/*
 * Turns the image's settings into a single mesh part. A valid sprite wins over an outline, an
 * outline over rounded corners, and a plain rectangle is what remains. The setters mark the
 * vertices dirty so that the parts cached by Graphic are built again.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace Engine::UI {

void Image::SetRadius(float radius) {
    // NaN would pass through std::max and then differ from the stored value on each call, so
    // non-finite input becomes 0 first.
    radius = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
    if (radius == _radius) return;
    _radius = radius;
    SetVerticesDirty();
}

void Image::SetOutlineWidth(float width) {
    width = std::isfinite(width) ? std::max(width, 0.0f) : 0.0f;
    if (width == _outlineWidth) return;
    _outlineWidth = width;
    SetVerticesDirty();
}

void Image::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == _preserveAspect) return;
    _preserveAspect = value;
    SetVerticesDirty();
}

Rect Image::SpriteRect(const Rect& rect) const {
    // Empty rectangles leave here, before the division by the height.
    if (!_preserveAspect || !_sprite.IsValid() || rect.width <= 0 || rect.height <= 0) return rect;
    float aspect = _sprite.AspectRatio();
    // The rectangle is wider than the sprite, so the height limits it: a square sprite in 200 by
    // 100 becomes 100 wide, with 50 free on either side.
    if (rect.width / rect.height > aspect) {
        float w = rect.height * aspect;
        return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
    }
    float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

void Image::OnPopulateMesh(std::vector<MeshPart>& parts, const Rect& rect, float pixelsPerUnit) {
    MeshPart part;
    Color32 color = GetColor().ToColor32();
    if (_sprite.IsValid()) {
        part.texture = _sprite.bitmap;
        MeshBuilder::AddTexturedRect(part.mesh, SpriteRect(rect), _sprite.uv, color);
    } else if (_outlineWidth > 0) {
        MeshBuilder::AddRoundedOutline(part.mesh, rect, _radius, _outlineWidth, color, pixelsPerUnit);
    } else if (_radius > 0) {
        MeshBuilder::AddRoundedRect(part.mesh, rect, _radius, color, pixelsPerUnit);
    } else {
        MeshBuilder::AddRect(part.mesh, rect, color);
    }
    parts.push_back(std::move(part));
}

}  // namespace Engine::UI
