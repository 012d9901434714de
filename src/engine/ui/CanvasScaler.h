#pragma once

// Decides how many physical pixels one layout unit of its root canvas covers. With
// ScaleWithScreenSize the canvas keeps the reference resolution's units: the factor is
// the screen-to-reference ratio of the width, of the height, or a geometric blend of the
// two (MatchWidthOrHeight 0 is width, 1 is height); Expand takes the smaller ratio, so
// the whole reference area always fits and the canvas grows along the other axis
// (a portrait layout stays whole in a landscape window). Scale limits, in pixels per
// density-independent unit, keep the factor between a floor (text stays readable in a
// small window) and a ceiling (controls do not balloon on a large one).
// ConstantPixelSize uses a fixed factor. Setting the reference resolution to the screen
// size in density-independent units makes one unit one density-independent unit.

#include "engine/render/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Throws ArgumentOutOfRangeException unless both sides are positive and finite.
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return _constantScale; }
    void SetConstantScaleFactor(float scale);
    // Bounds of the ScaleWithScreenSize factor divided by the density. Throws
    // ArgumentOutOfRangeException unless 0 < minimum <= maximum (maximum may be infinite).
    void SetScaleLimits(float minimum, float maximum);
    float MinimumScale() const { return _minimumScale; }
    float MaximumScale() const { return _maximumScale; }

    // The factor for a screen of that many pixels (1 for an empty screen) and density.
    float ComputeScaleFactor(Vector2 screenPixels, float density = 1.0f) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 _referenceResolution{412, 860};
    float _match = 0.0f;
    float _constantScale = 1.0f;
    float _minimumScale = 0.0f;
    float _maximumScale = 1e30f;
};

}  // namespace Engine::UI
