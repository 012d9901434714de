/*
 * Works out how many pixels a layout unit takes, either as a constant or from the screen's size
 * against the reference resolution. The setters reject unusable values, so the divisions and the
 * clamp can rely on them.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"

namespace Engine::UI {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Written as negated comparisons so that NaN is rejected too.
    if (!(resolution.x > 0) || !(resolution.y > 0) || !std::isfinite(resolution.x) || !std::isfinite(resolution.y))
        throw ArgumentOutOfRangeException("resolution", "A reference resolution needs a positive width and height.");
    _referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

void CanvasScaler::SetConstantScaleFactor(float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) throw ArgumentOutOfRangeException("scale", "A scale factor must be positive.");
    _constantScale = scale;
}

void CanvasScaler::SetScaleLimits(float minimum, float maximum) {
    // The maximum may be infinite, which means no upper limit.
    if (!(minimum > 0) || !std::isfinite(minimum) || !(maximum >= minimum))
        throw ArgumentOutOfRangeException("minimum", "Scale limits need 0 < minimum <= maximum.");
    _minimumScale = minimum;
    _maximumScale = maximum;
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenPixels, float density) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _constantScale;
    if (screenPixels.x <= 0 || screenPixels.y <= 0) return 1.0f;
    float logWidth = std::log2(screenPixels.x / _referenceResolution.x);
    float logHeight = std::log2(screenPixels.y / _referenceResolution.y);
    // Blends in log space so that doubling and halving cancel out: width ratio 2 and height ratio
    // 0.5 at match 0.5 give 1, not 1.25. Expand takes the smaller ratio, here 0.5.
    float scale = _matchMode == ScreenMatchMode::Expand ? std::exp2(std::min(logWidth, logHeight))
                                                        : std::exp2(logWidth + (logHeight - logWidth) * _match);
    if (!(density > 0) || !std::isfinite(density)) density = 1.0f;
    // The limits grow with density: a minimum of 1 at density 2 keeps the scale at 2 or more.
    return std::clamp(scale, _minimumScale * density, _maximumScale * density);
}

}  // namespace Engine::UI
