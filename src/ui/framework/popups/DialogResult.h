#pragma once

// The answer a popup gives its opener.

#include <cstdint>

namespace Tovera::UI {

enum class DialogResult : std::int32_t {
    Cancel = 0,
    Ok = 1,
};

}  // namespace Tovera::UI
