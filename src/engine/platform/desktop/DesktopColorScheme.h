#pragma once

// The desktop's colour scheme as the freedesktop settings portal publishes it over the
// session D-Bus ("org.freedesktop.appearance" "color-scheme": 1 prefers dark, 2 prefers
// light, 0 no preference, which desktops show light). DesktopColorSchemeWatch asks it
// once at start and then follows the portal's change signal:
//
//     std::optional<bool> dark = Engine::DesktopColorScheme::ReadDark();
//     if (!dark) ...  // no session bus, no portal, or an answer we do not understand
//
// Nothing here throws or logs an error: a desktop without a bus or a portal is an
// ordinary desktop that has no system dark theme.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class DesktopColorScheme {
public:
    // How long one question may wait for the portal; a missing portal answers at once.
    static constexpr int TimeoutMilliseconds = 500;

    // Asks the session bus of the environment (see SessionBusAddress).
    static std::optional<bool> ReadDark();
    // Asks the bus at this D-Bus address; an empty address means no bus.
    static std::optional<bool> ReadDark(const std::string& busAddress, int timeoutMilliseconds = TimeoutMilliseconds);

    // One number of the portal's "org.freedesktop.appearance" namespace ("color-scheme",
    // "contrast": 1 asks for high contrast, "reduced-motion": 1 asks for less motion);
    // empty without a bus, a portal or a number.
    static std::optional<std::uint32_t> ReadAppearance(const std::string& busAddress, const char* key,
                                                       int timeoutMilliseconds = TimeoutMilliseconds);

    // DBUS_SESSION_BUS_ADDRESS, else the per-user socket $XDG_RUNTIME_DIR/bus when it
    // exists, else empty. Never starts a bus of its own (libdbus's autolaunch would).
    static std::string SessionBusAddress();
};

}  // namespace Engine
