#include "services/native/ScreenUtils_Desktop.h"

#include <cmath>
#include <utility>

#include "engine/core/Exceptions.h"

namespace Tovera::NativeUtils {

namespace {

// Nearest integer, halves to even, as the viewport is specified.
std::int32_t RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    auto result = static_cast<std::int32_t>(floor);
    // At 2.5 the floor 2 is even and stays; at 3.5 the floor 3 is odd and becomes 4. Comparing
    // with != 0 also catches odd negatives, whose remainder is -1.
    if (fraction > 0.5f || (fraction == 0.5f && (result % 2 != 0))) ++result;
    return result;
}

}  // namespace

ScreenUtils_Desktop::ScreenUtils_Desktop(DesktopNativeHooks hooks) : _hooks(std::move(hooks)) {}

float ScreenUtils_Desktop::Density() {
    if (_density < 0) {
        const float density = _hooks.displayDensity ? _hooks.displayDensity() : 1.0f;
        // A zero or NaN density would turn every size into nonsense further on.
        if (!(density > 0) || !std::isfinite(density))
            throw Engine::InvalidOperationException("The display reported no usable density");
        _density = density;
    }
    return _density;
}

ViewportSizeDp ScreenUtils_Desktop::ViewportSize() {
    if (_viewport.width < 0 || _viewport.height < 0) {
        int width = 0, height = 0;
        if (_hooks.screenSizePixels) _hooks.screenSizePixels(width, height);
        const float density = Density();
        _viewport = {RoundHalfToEven(static_cast<float>(width) / density), RoundHalfToEven(static_cast<float>(height) / density)};
    }
    return _viewport;
}

}  // namespace Tovera::NativeUtils
