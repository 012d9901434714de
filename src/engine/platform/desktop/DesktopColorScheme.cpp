#include "engine/platform/desktop/DesktopColorScheme.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/platform/desktop/PortalValue.h"

namespace Engine {

namespace {

constexpr const char* PortalName = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* SettingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* AppearanceNamespace = "org.freedesktop.appearance";
constexpr const char* ColorSchemeKey = "color-scheme";

struct Error {
    DBusError error;
    Error() { dbus_error_init(&error); }
    ~Error() { dbus_error_free(&error); }
    bool Is(const char* name) const { return dbus_error_is_set(&error) && std::strcmp(error.name, name) == 0; }
};

struct Connection {
    DBusConnection* connection = nullptr;
    ~Connection() {
        if (!connection) return;
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

struct Message {
    DBusMessage* message = nullptr;
    ~Message() {
        if (message) dbus_message_unref(message);
    }
};

// One call of method (ReadOne or Read); unknownMethod tells that the portal is too old
// for it.
std::optional<std::uint32_t> Ask(DBusConnection* connection, const char* method, const char* key, int timeout,
                                 bool& unknownMethod) {
    unknownMethod = false;
    Message call{dbus_message_new_method_call(PortalName, PortalPath, SettingsInterface, method)};
    if (!call.message) return std::nullopt;
    const char* ns = AppearanceNamespace;
    if (!dbus_message_append_args(call.message, DBUS_TYPE_STRING, &ns, DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID))
        return std::nullopt;
    Error error;
    Message reply{dbus_connection_send_with_reply_and_block(connection, call.message, timeout, &error.error)};
    if (!reply.message) {
        unknownMethod = error.Is(DBUS_ERROR_UNKNOWN_METHOD);
        return std::nullopt;
    }
    DBusMessageIter iter;
    if (!dbus_message_iter_init(reply.message, &iter)) return std::nullopt;
    return PortalValue::Unsigned(iter);
}

}  // namespace

std::string DesktopColorScheme::SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || !*runtimeDir) return {};
    const std::filesystem::path socket = std::filesystem::path(runtimeDir) / "bus";
    std::error_code ec;
    if (!std::filesystem::exists(socket, ec)) return {};
    return "unix:path=" + socket.string();
}

std::optional<bool> DesktopColorScheme::ReadDark() { return ReadDark(SessionBusAddress()); }

std::optional<bool> DesktopColorScheme::ReadDark(const std::string& busAddress, int timeoutMilliseconds) {
    const auto scheme = ReadAppearance(busAddress, ColorSchemeKey, timeoutMilliseconds);
    if (!scheme || *scheme > 2) return std::nullopt;
    return *scheme == 1;
}

std::optional<std::uint32_t> DesktopColorScheme::ReadAppearance(const std::string& busAddress, const char* key,
                                                                int timeoutMilliseconds) {
    if (busAddress.empty()) return std::nullopt;
    // Other threads (a test's stand-in portal) may use libdbus at the same time.
    static std::once_flag threads;
    std::call_once(threads, [] { dbus_threads_init_default(); });

    Error error;
    Connection bus{dbus_connection_open_private(busAddress.c_str(), &error.error)};
    if (!bus.connection) return std::nullopt;
    dbus_connection_set_exit_on_disconnect(bus.connection, FALSE);
    if (!dbus_bus_register(bus.connection, &error.error)) return std::nullopt;

    bool unknownMethod = false;
    auto value = Ask(bus.connection, "ReadOne", key, timeoutMilliseconds, unknownMethod);
    if (!value && unknownMethod) value = Ask(bus.connection, "Read", key, timeoutMilliseconds, unknownMethod);
    return value;
}

}  // namespace Engine
