#pragma once

// The scale the desktop asks applications to draw at, where the display's own DPI says
// nothing: on X11 the resource database's "Xft.dpi" (192 is the desktop's 2x setting,
// whatever DPI the monitor reports; GNOME, KDE and Xfce all set it), read when the
// window opens and again when it moves to another display.
//
//     std::optional<float> scale = Engine::DesktopScale::Read();   // 2.0 for Xft.dpi: 192
//
// Nothing here throws: no X display, no resource database or no Xft.dpi in it is no
// desktop scale, and the caller falls back to the display's DPI.

#include <optional>
#include <string_view>

namespace Engine {

class DesktopScale {
public:
    // The X server of $DISPLAY's resource database.
    static std::optional<float> Read();
    // The scale an X resource text gives ("Xft.dpi:\t144\n..." is 1.5); none without a
    // usable Xft.dpi line (missing, not a number, not between 48 and 768).
    static std::optional<float> FromXResources(std::string_view resources);
};

}  // namespace Engine
