#include "engine/platform/desktop/NetworkConnectivity.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/desktop/NetworkManagerBus.h"

namespace Engine {

namespace {

// The socket the D-Bus specification gives the system bus when nothing else is said.
constexpr const char* StandardSystemBus = "/var/run/dbus/system_bus_socket";

}  // namespace

std::string NetworkConnectivity::SystemBusAddress() {
    if (const char* address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) return address;
    std::error_code ec;
    if (!std::filesystem::exists(StandardSystemBus, ec)) return {};
    return std::string("unix:path=") + StandardSystemBus;
}

bool NetworkConnectivity::Reachable(std::optional<std::uint32_t> connectivity) {
    if (!connectivity) return true;
    switch (*connectivity) {
        case 1:  // none
        case 2:  // a captive portal stands in the way
        case 3:  // a network, but not the internet
            return false;
        default:  // unknown (0), full (4), or a number newer than this game
            return true;
    }
}

std::optional<std::uint32_t> NetworkConnectivity::Read(const std::string& busAddress, int timeoutMilliseconds) {
    if (busAddress.empty()) return std::nullopt;
    // Other threads (the watch, a test's stand-in manager) may use libdbus at the same time.
    dbus_threads_init_default();
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(busAddress.c_str(), &error);
    std::optional<std::uint32_t> value;
    if (bus) {
        dbus_connection_set_exit_on_disconnect(bus, FALSE);
        if (dbus_bus_register(bus, &error)) value = NetworkManagerBus::AskConnectivity(bus, timeoutMilliseconds);
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
    dbus_error_free(&error);
    return value;
}

}  // namespace Engine
