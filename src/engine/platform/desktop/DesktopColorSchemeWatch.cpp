#include "engine/platform/desktop/DesktopColorSchemeWatch.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstring>
#include <string>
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

struct AppearanceChange {
    std::string key;
    std::optional<std::uint32_t> value;  // empty for a value that is no number
};

// The key and value a SettingChanged signal of the appearance namespace carries.
std::optional<AppearanceChange> Change(DBusMessage* message) {
    if (!dbus_message_is_signal(message, SettingsInterface, "SettingChanged")) return std::nullopt;
    DBusMessageIter iter;
    if (!dbus_message_iter_init(message, &iter)) return std::nullopt;
    const char* strings[2] = {nullptr, nullptr};
    for (const char*& text : strings) {
        if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_STRING) return std::nullopt;
        dbus_message_iter_get_basic(&iter, &text);
        if (!dbus_message_iter_next(&iter)) return std::nullopt;
    }
    if (std::strcmp(strings[0], "org.freedesktop.appearance") != 0) return std::nullopt;
    return AppearanceChange{strings[1], PortalValue::Unsigned(iter)};
}

// 0 no preference, 1 dark, 2 light; a value outside the scheme is an unknown one.
int SchemeOf(std::optional<std::uint32_t> value) {
    if (!value || *value > 2) return 0;
    return Encode(*value == 1);
}

}  // namespace

DesktopColorSchemeWatch::DesktopColorSchemeWatch(const std::string& busAddress, std::shared_ptr<MainThreadDispatcher> dispatcher,
                                                 std::function<void()> onChange)
    : _dispatcher(std::move(dispatcher)), _onChange(std::make_shared<std::function<void()>>(std::move(onChange))) {
    if (busAddress.empty()) return;
    _scheme = Encode(DesktopColorScheme::ReadDark(busAddress));
    _reducedMotion = DesktopColorScheme::ReadAppearance(busAddress, "reduced-motion") == 1u;
    _highContrast = DesktopColorScheme::ReadAppearance(busAddress, "contrast") == 1u;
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

void DesktopColorSchemeWatch::Listen(const std::string& busAddress) {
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
            if (auto change = Change(message)) {
                bool changed = false;
                if (change->key == "color-scheme") {
                    const int scheme = SchemeOf(change->value);
                    changed = _scheme.exchange(scheme) != scheme;
                } else if (change->key == "contrast") {
                    const bool high = change->value == 1u;
                    changed = _highContrast.exchange(high) != high;
                } else if (change->key == "reduced-motion") {
                    const bool reduced = change->value == 1u;
                    changed = _reducedMotion.exchange(reduced) != reduced;
                }
                if (changed) {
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
