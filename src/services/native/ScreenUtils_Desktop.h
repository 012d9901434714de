#pragma once

// The desktop form of the screen utilities: the density comes from the display the game
// is on, the viewport is the drawable area in density-independent units, each side
// rounded to the nearest integer with halves to even (1080 x 2400 px at 2.625 gives
// 411 x 914). Both are read once and kept; a failed read is not kept and is retried.

#include "services/native/DesktopNativeHooks.h"
#include "services/native/IScreenUtils.h"

namespace Tovera::NativeUtils {

class ScreenUtils_Desktop final : public IScreenUtils {
public:
    explicit ScreenUtils_Desktop(DesktopNativeHooks hooks);

    // Throws InvalidOperationException when the display reports no positive density.
    float Density() override;
    ViewportSizeDp ViewportSize() override;

private:
    DesktopNativeHooks _hooks;
    float _density = -1.0f;  // negative: not read yet
    ViewportSizeDp _viewport{-1, -1};
};

}  // namespace Tovera::NativeUtils
