#pragma once

// A rectangle of colour: filled, with rounded corners (Radius, in layout units), or an
// outline only (OutlineWidth above 0); or a sprite tinted by the colour, stretched over
// the rectangle or fitted inside it (PreserveAspect). The usual building block of cards,
// cells, buttons, backdrops and icons.
//
//     auto* card = object->AddComponent<Engine::UI::Image>();
//     card->SetColor(surface);  card->SetRadius(16);

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

class Image : public Graphic {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);

    // The region a sprite occupies inside rect (all of it unless the aspect is kept).
    Rect SpriteRect(const Rect& rect) const;

protected:
    void OnPopulateMesh(std::vector<MeshPart>& parts, const Rect& rect, float pixelsPerUnit) override;

private:
    float _radius = 0.0f;
    float _outlineWidth = 0.0f;
    Sprite _sprite;
    bool _preserveAspect = false;
};

}  // namespace Engine::UI
