#pragma once

// The screen's density (pixels per density-independent unit) and its size in
// density-independent units, for the safe-area and pixel-size helpers. Both are read
// once and kept. Reached through NativeUtil::Screen() of the bridges handed down; main
// thread only.

#include <cstdint>

namespace Tovera::NativeUtils {

struct ViewportSizeDp {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const ViewportSizeDp&, const ViewportSizeDp&) = default;
};

class IScreenUtils {
public:
    virtual ~IScreenUtils() = default;

    virtual float Density() = 0;
    virtual ViewportSizeDp ViewportSize() = 0;
};

}  // namespace Tovera::NativeUtils
