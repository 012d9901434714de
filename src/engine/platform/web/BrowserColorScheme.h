#pragma once

// The browser's colour scheme (the CSS media feature prefers-color-scheme), read when
// asked and followed while the page is open:
//
//     std::optional<bool> dark = Engine::BrowserColorScheme::ReadDark();
//     Engine::BrowserColorScheme::OnChange([] { ... the scheme switched: look again ... });
//
// A browser without media queries has no scheme: ReadDark is empty and nothing changes.

#include <functional>
#include <optional>

namespace Engine {

class BrowserColorScheme {
public:
    static std::optional<bool> ReadDark();
    // Replaces the listener; called on the main loop, as the scheme switches.
    static void OnChange(std::function<void()> listener);
    // The page tells its change here.
    static void RaiseChanged();
};

}  // namespace Engine
