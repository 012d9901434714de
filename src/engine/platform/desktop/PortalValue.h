#pragma once

// Reads a number out of the settings portal's answers and signals, which wrap it in one
// variant (ReadOne, SettingChanged) or two (the older Read). For the platform's D-Bus
// readers only; nothing above the platform sees D-Bus.

#include <dbus/dbus.h>

#include <cstdint>
#include <optional>

namespace Engine {

class PortalValue {
public:
    // The unsigned (or non-negative signed) number at iter, through up to four variants;
    // none for any other type.
    static std::optional<std::uint32_t> Unsigned(DBusMessageIter iter) {
        for (int depth = 0; depth < 4; ++depth) {
            const int type = dbus_message_iter_get_arg_type(&iter);
            if (type == DBUS_TYPE_VARIANT) {
                DBusMessageIter inner;
                dbus_message_iter_recurse(&iter, &inner);
                iter = inner;
                continue;
            }
            if (type == DBUS_TYPE_UINT32) {
                dbus_uint32_t value = 0;
                dbus_message_iter_get_basic(&iter, &value);
                return value;
            }
            if (type == DBUS_TYPE_INT32) {
                dbus_int32_t value = 0;
                dbus_message_iter_get_basic(&iter, &value);
                if (value < 0) return std::nullopt;
                return static_cast<std::uint32_t>(value);
            }
            return std::nullopt;
        }
        return std::nullopt;
    }
};

}  // namespace Engine
