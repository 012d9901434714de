#pragma once

// Decides how many physical pixels one layout unit of its root canvas covers. With
// ScaleWithScreenSize the canvas keeps the reference resolution's units: the factor is
// the screen-to-reference ratio of the width, of the height, or a geometric blend of the
// two (MatchWidthOrHeight 0 is width, 1 is height). ConstantPixelSize uses a fixed
// factor. Setting the reference resolution to the screen size in density-independent
// units makes one unit one density-independent unit.

#include "engine/render/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Throws ArgumentOutOfRangeException unless both sides are positive and finite.
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return _constantScale; }
    void SetConstantScaleFactor(float scale);

    // The factor for a screen of that many pixels (1 for an empty screen).
    float ComputeScaleFactor(Vector2 screenPixels) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{412, 860};
    float _match = 0.0f;
    float _constantScale = 1.0f;
};

}  // namespace Engine::UI
