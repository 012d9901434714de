// The internet's reachability read from NetworkManager on a private bus: a dbus-daemon of
// the test's own with a stand-in manager on a thread, a bus without a manager, and no
// bus at all.
#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/desktop/NetworkConnectivity.h"
#include "engine/platform/desktop/NetworkConnectivityWatch.h"
#include "engine/storage/TempFolder.h"
#include "engine/support/PrivateBus.h"
#include "engine/system/AppInfo.h"

namespace {

// The part of NetworkManager the game asks: the Connectivity property through
// org.freedesktop.DBus.Properties.Get, and its PropertiesChanged signal.
class StandInNetworkManager {
public:
    StandInNetworkManager(const std::string& address, std::uint32_t connectivity) : _connectivity(connectivity) {
        DBusError error;
        dbus_error_init(&error);
        _connection = dbus_connection_open_private(address.c_str(), &error);
        if (_connection && dbus_bus_register(_connection, &error))
            _owned = dbus_bus_request_name(_connection, "org.freedesktop.NetworkManager", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                     DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        if (_owned) _thread = std::thread([this] { Serve(); });
    }
    ~StandInNetworkManager() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
        if (_connection) {
            dbus_connection_close(_connection);
            dbus_connection_unref(_connection);
        }
    }
    bool Owned() const { return _owned; }

    // As NetworkManager does when the connection changes: the new value, then the signal
    // (with another property beside it, as the manager sends several at once).
    void Change(std::uint32_t connectivity) {
        _connectivity = connectivity;
        _signal = true;
    }

private:
    void Serve() {
        while (!_stop) {
            dbus_connection_read_write(_connection, 10);
            while (DBusMessage* message = dbus_connection_pop_message(_connection)) {
                Reply(message);
                dbus_message_unref(message);
            }
            if (_signal.exchange(false)) SendChanged();
        }
    }

    static void AppendEntry(DBusMessageIter& dict, const char* key, std::uint32_t value) {
        DBusMessageIter entry, variant;
        dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "u", &variant);
        dbus_message_iter_append_basic(&variant, DBUS_TYPE_UINT32, &value);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&dict, &entry);
    }

    void SendChanged() {
        DBusMessage* signal =
            dbus_message_new_signal("/org/freedesktop/NetworkManager", DBUS_INTERFACE_PROPERTIES, "PropertiesChanged");
        DBusMessageIter iter, dict, invalidated;
        dbus_message_iter_init_append(signal, &iter);
        const char* interface = "org.freedesktop.NetworkManager";
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &interface);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &dict);
        AppendEntry(dict, "State", 70);
        AppendEntry(dict, "Connectivity", _connectivity.load());
        dbus_message_iter_close_container(&iter, &dict);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &invalidated);
        dbus_message_iter_close_container(&iter, &invalidated);
        dbus_connection_send(_connection, signal, nullptr);
        dbus_connection_flush(_connection);
        dbus_message_unref(signal);
    }

    void Reply(DBusMessage* call) {
        if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
        const char* interface = nullptr;
        const char* property = nullptr;
        const bool ours =
            dbus_message_is_method_call(call, DBUS_INTERFACE_PROPERTIES, "Get") &&
            dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID) &&
            std::string(interface) == "org.freedesktop.NetworkManager" && std::string(property) == "Connectivity";
        DBusMessage* reply = nullptr;
        if (!ours) {
            reply = dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_METHOD, "No such method");
        } else {
            reply = dbus_message_new_method_return(call);
            DBusMessageIter iter, variant;
            dbus_message_iter_init_append(reply, &iter);
            dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, "u", &variant);
            const std::uint32_t value = _connectivity.load();
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_UINT32, &value);
            dbus_message_iter_close_container(&iter, &variant);
        }
        dbus_connection_send(_connection, reply, nullptr);
        dbus_connection_flush(_connection);
        dbus_message_unref(reply);
    }

    std::atomic<std::uint32_t> _connectivity;
    std::atomic<bool> _signal{false};
    DBusConnection* _connection = nullptr;
    bool _owned = false;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// Reachability is process-wide: every test leaves it as it found it (reachable).
class NetworkConnectivityTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::AppInfo::SetInternetReachable(true); }

    template <typename Done>
    static bool Await(Done done) {
        for (int i = 0; i < 400; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};

TEST_F(NetworkConnectivityTest, ReadsTheManagersConnectivityAndOnlyAKnownWayOutIsOffline) {
    struct Case {
        const char* name;
        std::uint32_t connectivity;
        bool reachable;
    } const cases[] = {
        {"unknown", 0, true},
        {"none", 1, false},
        {"a captive portal", 2, false},
        {"limited to the network", 3, false},
        {"full", 4, true},
        {"a value newer than the game", 9, true},
    };
    Tests::PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start (scripts/setup installs it)";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInNetworkManager manager(bus.Address(), c.connectivity);
        ASSERT_TRUE(manager.Owned());
        const auto read = Engine::NetworkConnectivity::Read(bus.Address());
        EXPECT_EQ(read, std::optional<std::uint32_t>(c.connectivity));
        EXPECT_EQ(Engine::NetworkConnectivity::Reachable(read), c.reachable);
    }
}

// A machine without NetworkManager, or without a system bus, is taken to be online.
TEST_F(NetworkConnectivityTest, NoManagerOrNoBusIsReachable) {
    Tests::PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty());
    Tests::TempFolder folder;
    for (const std::string& address :
         {bus.Address(), "unix:path=" + (folder / "no-bus").string(), std::string("not an address"), std::string()}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(Engine::NetworkConnectivity::Read(address), std::nullopt);
    }
    EXPECT_TRUE(Engine::NetworkConnectivity::Reachable(std::nullopt));

    // The watch on a bus without a manager asks once and leaves the game online.
    Engine::AppInfo::SetInternetReachable(false);
    {
        Engine::NetworkConnectivityWatch watch(bus.Address());
        ASSERT_TRUE(Await([&] { return watch.Answers() >= 1; }));
    }
    EXPECT_TRUE(Engine::AppInfo::IsInternetReachable());
    // No bus: no thread, nothing changed.
    Engine::AppInfo::SetInternetReachable(false);
    Engine::NetworkConnectivityWatch none("");
    EXPECT_FALSE(none.Listening());
    EXPECT_EQ(none.Answers(), 0);
    EXPECT_FALSE(Engine::AppInfo::IsInternetReachable());
}

TEST(NetworkConnectivitySystemBus, ComesFromTheEnvironment) {
    const char* saved = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    const std::string address = saved ? saved : "";
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/tmp/system", 1);
    EXPECT_EQ(Engine::NetworkConnectivity::SystemBusAddress(), "unix:path=/tmp/system");
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    const std::string standard = Engine::NetworkConnectivity::SystemBusAddress();
    EXPECT_TRUE(standard.empty() || standard == "unix:path=/var/run/dbus/system_bus_socket") << standard;
    if (saved) ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
}

// Made offline, the first answer is stored as soon as the thread has it; coming back
// online and dropping again while the game runs reach AppInfo by the manager's signal,
// without the main thread asking (or waiting on) the bus.
TEST_F(NetworkConnectivityTest, TheWatchStoresTheFirstAnswerAndFollowsTheManagersChanges) {
    Tests::PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty());
    StandInNetworkManager manager(bus.Address(), 1);
    ASSERT_TRUE(manager.Owned());
    Engine::NetworkConnectivityWatch watch(bus.Address());
    ASSERT_TRUE(Await([&] { return watch.Answers() >= 1; }));
    EXPECT_TRUE(watch.Listening());
    EXPECT_FALSE(Engine::AppInfo::IsInternetReachable());

    manager.Change(4);
    EXPECT_TRUE(Await([] { return Engine::AppInfo::IsInternetReachable(); })) << "coming back online was not followed";
    manager.Change(2);
    EXPECT_TRUE(Await([] { return !Engine::AppInfo::IsInternetReachable(); })) << "a captive portal is offline";
    manager.Change(4);
    EXPECT_TRUE(Await([] { return Engine::AppInfo::IsInternetReachable(); }));
}

}  // namespace
