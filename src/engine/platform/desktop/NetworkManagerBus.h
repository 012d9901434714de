#pragma once

// The few D-Bus messages of NetworkManager the game reads: the "Connectivity" property
// asked with org.freedesktop.DBus.Properties.Get, and the same property in its
// PropertiesChanged signal. For the platform's connectivity readers only; nothing above
// the platform sees D-Bus.

#include <dbus/dbus.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/platform/desktop/PortalValue.h"

namespace Engine {

class NetworkManagerBus {
public:
    static constexpr const char* Name = "org.freedesktop.NetworkManager";
    static constexpr const char* Path = "/org/freedesktop/NetworkManager";
    static constexpr const char* Interface = "org.freedesktop.NetworkManager";
    static constexpr const char* Property = "Connectivity";
    static constexpr const char* ChangeRule =
        "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
        "path='/org/freedesktop/NetworkManager',arg0='org.freedesktop.NetworkManager'";

    // The property's number, asked on a connection that is registered on the bus; empty
    // when nobody owns the name, it does not answer in time, or the answer is no number.
    static std::optional<std::uint32_t> AskConnectivity(DBusConnection* bus, int timeoutMilliseconds) {
        DBusMessage* call = dbus_message_new_method_call(Name, Path, DBUS_INTERFACE_PROPERTIES, "Get");
        if (!call) return std::nullopt;
        const char* interface = Interface;
        const char* property = Property;
        std::optional<std::uint32_t> value;
        if (dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID)) {
            DBusError error;
            dbus_error_init(&error);
            // Never start a manager that is not running just to ask it.
            dbus_message_set_auto_start(call, FALSE);
            if (DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, timeoutMilliseconds, &error)) {
                DBusMessageIter iter;
                if (dbus_message_iter_init(reply, &iter)) value = PortalValue::Unsigned(iter);
                dbus_message_unref(reply);
            }
            dbus_error_free(&error);
        }
        dbus_message_unref(call);
        return value;
    }

    // The new connectivity a PropertiesChanged signal of the manager carries; empty for
    // any other message, or a change of other properties only.
    static std::optional<std::uint32_t> ChangedConnectivity(DBusMessage* message) {
        if (!dbus_message_is_signal(message, DBUS_INTERFACE_PROPERTIES, "PropertiesChanged")) return std::nullopt;
        DBusMessageIter iter;
        if (!dbus_message_iter_init(message, &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_STRING)
            return std::nullopt;
        const char* interface = nullptr;
        dbus_message_iter_get_basic(&iter, &interface);
        if (std::strcmp(interface, Interface) != 0 || !dbus_message_iter_next(&iter) ||
            dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY)
            return std::nullopt;
        DBusMessageIter entries;
        dbus_message_iter_recurse(&iter, &entries);
        while (dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY) {
            DBusMessageIter entry;
            dbus_message_iter_recurse(&entries, &entry);
            if (dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_STRING) {
                const char* key = nullptr;
                dbus_message_iter_get_basic(&entry, &key);
                if (std::strcmp(key, Property) == 0 && dbus_message_iter_next(&entry)) return PortalValue::Unsigned(entry);
            }
            dbus_message_iter_next(&entries);
        }
        return std::nullopt;
    }
};

}  // namespace Engine
