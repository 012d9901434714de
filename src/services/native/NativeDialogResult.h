#pragma once

// How a native two-button dialog ended: dismissed (back key, closed, touch outside when
// allowed), or one of its buttons. Neutral is part of the contract but never reported.

#include <cstdint>

namespace Tovera::NativeUtils {

enum class NativeDialogResult : std::int32_t { Cancelled = 0, Negative = 1, Neutral = 2, Positive = 3 };

}  // namespace Tovera::NativeUtils
