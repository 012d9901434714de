#pragma once

// Icon colour of the system status bar. Default and LightForeground both ask for light
// icons; only DarkForeground asks for dark ones (a light theme wants dark icons).

#include <cstdint>

namespace Tovera::NativeUtils {

enum class StatusBarStyle : std::int32_t { Default = 0, LightForeground = 1, DarkForeground = 2 };

}  // namespace Tovera::NativeUtils
