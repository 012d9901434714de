#pragma once

// How a push or pop animates: AnimateClosing animates the window that goes away,
// AnimateOpening the one that comes in; both flags (3) run the two at once. Any other
// value makes the navigation stack stop after unsubscribing (nothing is shown).

#include <cstdint>

namespace Tovera::UI::Interfaces {

enum class WindowTransition : std::int32_t {
    None = 0,
    AnimateClosing = 1,
    AnimateOpening = 2,
};

constexpr WindowTransition operator|(WindowTransition a, WindowTransition b) {
    return static_cast<WindowTransition>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace Tovera::UI::Interfaces
