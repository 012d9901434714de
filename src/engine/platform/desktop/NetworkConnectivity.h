#pragma once

// Whether the internet is reachable, as the system's NetworkManager sees it: its
// "Connectivity" property on the system D-Bus (0 unknown, 1 none, 2 behind a captive
// portal, 3 limited, 4 full). The game asks nothing of the network itself; a machine
// without NetworkManager, or without a system bus, is taken to be online, as before.
//
//     Engine::NetworkConnectivityWatch watch(Engine::NetworkConnectivity::SystemBusAddress());
//     ...                                  // Engine::AppInfo::IsInternetReachable() follows it
//
// Nothing here throws or logs an error: a bus or a manager that is not there is an
// ordinary machine.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class NetworkConnectivity {
public:
    // How long one question may wait for NetworkManager; a missing one answers at once.
    static constexpr int TimeoutMilliseconds = 500;

    // The property's number; empty without a bus, a manager or a number.
    static std::optional<std::uint32_t> Read(const std::string& busAddress, int timeoutMilliseconds = TimeoutMilliseconds);
    // Unknown (or not asked) counts as reachable: only a manager that knows there is no
    // way out (none, a captive portal, a network without the internet) says otherwise.
    static bool Reachable(std::optional<std::uint32_t> connectivity);

    // DBUS_SYSTEM_BUS_ADDRESS, else the standard socket when it exists, else empty.
    static std::string SystemBusAddress();
};

}  // namespace Engine
