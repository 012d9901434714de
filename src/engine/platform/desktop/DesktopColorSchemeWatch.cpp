#include "engine/platform/desktop/DesktopColorSchemeWatch.h"

#include <dbus/dbus.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopColorScheme.h"
#include "engine/platform/desktop/PortalValue.h"
#include "engine/time/MainThreadDispatcher.h"

namespace Engine {

namespace {

constexpr const char* SettingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* MatchRule =
    "type='signal',interface='org.freedesktop.portal.Settings',member='SettingChanged',arg0='org.freedesktop.appearance'";
// How often the listening thread looks at its stop flag while the bus is quiet.
constexpr int PollMilliseconds = 100;

int Encode(std::optional<bool> dark) { return !dark ? 0 : (*dark ? 2 : 1); }

// The dark flag a SettingChanged signal carries for "color-scheme"; empty for any other
// setting, and for a value outside the scheme (0 no preference, 1 dark, 2 light).
std::optional<std::optional<bool>> SchemeChange(DBusMessage* message) {
    if (!dbus_message_is_signal(message, SettingsInterface, "SettingChanged")) return std::nullopt;
    DBusMessageIter iter;
    if (!dbus_message_iter_init(message, &iter)) return std::nullopt;
    const char* strings[2] = {nullptr, nullptr};
    for (const char*& text : strings) {
        if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_STRING) return std::nullopt;
        dbus_message_iter_get_basic(&iter, &text);
        if (!dbus_message_iter_next(&iter)) return std::nullopt;
    }
    if (std::strcmp(strings[0], "org.freedesktop.appearance") != 0 || std::strcmp(strings[1], "color-scheme") != 0)
        return std::nullopt;
    const auto value = PortalValue::Unsigned(iter);
    if (!value || *value > 2) return std::optional<bool>();
    return std::optional<bool>(*value == 1);
}

}  // namespace

DesktopColorSchemeWatch::DesktopColorSchemeWatch(const std::string& busAddress, std::shared_ptr<MainThreadDispatcher> dispatcher,
                                                 std::function<void()> onChange)
    : _dispatcher(std::move(dispatcher)), _onChange(std::make_shared<std::function<void()>>(std::move(onChange))) {
    if (busAddress.empty()) return;
    _scheme = Encode(DesktopColorScheme::ReadDark(busAddress));
    if (_dispatcher) _thread = std::thread([this, busAddress] { Listen(busAddress); });
}

DesktopColorSchemeWatch::~DesktopColorSchemeWatch() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
}

std::optional<bool> DesktopColorSchemeWatch::Dark() const {
    const int scheme = _scheme.load();
    if (scheme == 0) return std::nullopt;
    return scheme == 2;
}

void DesktopColorSchemeWatch::Listen(std::string busAddress) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(busAddress.c_str(), &error);
    if (bus) {
        dbus_connection_set_exit_on_disconnect(bus, FALSE);
        if (dbus_bus_register(bus, &error)) dbus_bus_add_match(bus, MatchRule, &error);
    }
    if (!bus || dbus_error_is_set(&error)) {
        if (dbus_error_is_set(&error)) Log::Information("The desktop's colour scheme is not followed: {0}", error.message);
        dbus_error_free(&error);
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
        return;
    }
    _listening = true;
    while (!_stop && dbus_connection_read_write(bus, PollMilliseconds)) {
        while (DBusMessage* message = dbus_connection_pop_message(bus)) {
            if (auto change = SchemeChange(message)) {
                const int scheme = Encode(*change);
                if (_scheme.exchange(scheme) != scheme) {
                    _dispatcher->Post([onChange = _onChange] {
                        if (*onChange) (*onChange)();
                    });
                }
            }
            dbus_message_unref(message);
        }
    }
    _listening = false;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
}

}  // namespace Engine
