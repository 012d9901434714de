#include "engine/platform/desktop/NetworkConnectivityWatch.h"

#include <dbus/dbus.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/desktop/NetworkConnectivity.h"
#include "engine/platform/desktop/NetworkManagerBus.h"
#include "engine/system/AppInfo.h"

namespace Engine {

namespace {

// How often the thread looks at its stop flag while the bus is quiet.
constexpr int PollMilliseconds = 100;

}  // namespace

NetworkConnectivityWatch::NetworkConnectivityWatch(const std::string& busAddress) {
    if (busAddress.empty()) return;
    // Asked on the thread: a slow system bus must not hold up the first frame.
    dbus_threads_init_default();  // the game's other D-Bus readers may run at the same time
    _thread = std::thread([this, busAddress] { Listen(busAddress); });
}

NetworkConnectivityWatch::~NetworkConnectivityWatch() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
}

void NetworkConnectivityWatch::Store(bool reachable) {
    const bool before = AppInfo::IsInternetReachable();
    AppInfo::SetInternetReachable(reachable);
    if (before != reachable || _answers.load() == 0)
        Log::Information(reachable ? "The internet is reachable, as far as the system knows"
                                   : "The system reports no internet connection: the game works offline");
    ++_answers;
}

void NetworkConnectivityWatch::Listen(const std::string& busAddress) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(busAddress.c_str(), &error);
    if (bus) {
        dbus_connection_set_exit_on_disconnect(bus, FALSE);
        if (dbus_bus_register(bus, &error)) dbus_bus_add_match(bus, NetworkManagerBus::ChangeRule, &error);
    }
    if (!bus || dbus_error_is_set(&error)) {
        dbus_error_free(&error);
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
        return;
    }
    _listening = true;
    Store(NetworkConnectivity::Reachable(NetworkManagerBus::AskConnectivity(bus, NetworkConnectivity::TimeoutMilliseconds)));
    auto nextAsk = std::chrono::steady_clock::now() + AskAgainEvery;
    while (!_stop && dbus_connection_read_write(bus, PollMilliseconds)) {
        while (DBusMessage* message = dbus_connection_pop_message(bus)) {
            if (auto changed = NetworkManagerBus::ChangedConnectivity(message)) Store(NetworkConnectivity::Reachable(changed));
            dbus_message_unref(message);
        }
        if (std::chrono::steady_clock::now() >= nextAsk) {
            Store(NetworkConnectivity::Reachable(
                NetworkManagerBus::AskConnectivity(bus, NetworkConnectivity::TimeoutMilliseconds)));
            nextAsk = std::chrono::steady_clock::now() + AskAgainEvery;
        }
    }
    _listening = false;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
}

}  // namespace Engine
