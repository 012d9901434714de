// The desktop colour scheme read from a private session bus: a dbus-daemon of the
// test's own with a stand-in settings portal on a thread, a bus without a portal, and
// no bus at all.
#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/desktop/DesktopColorScheme.h"
#include "engine/platform/desktop/DesktopColorSchemeWatch.h"
#include "engine/storage/TempFolder.h"
#include "engine/support/PrivateBus.h"
#include "engine/time/MainThreadDispatcher.h"

namespace {

using Tests::PrivateBus;

// How the stand-in portal answers.
enum class Answer { Uint, OnlyOldRead, Text };

// The settings portal's part the game asks: ReadOne (and the older Read, which wraps
// the value in one more variant) of "org.freedesktop.appearance" "color-scheme".
class StandInPortal {
public:
    StandInPortal(const std::string& address, Answer answer, std::uint32_t scheme) : _answer(answer), _scheme(scheme) {
        DBusError error;
        dbus_error_init(&error);
        _connection = dbus_connection_open_private(address.c_str(), &error);
        if (_connection && dbus_bus_register(_connection, &error))
            _owned = dbus_bus_request_name(_connection, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                     DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        if (_owned) _thread = std::thread([this] { Serve(); });
    }
    ~StandInPortal() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
        if (_connection) {
            dbus_connection_close(_connection);
            dbus_connection_unref(_connection);
        }
    }
    bool Owned() const { return _owned; }

private:
    void Serve() {
        while (!_stop) {
            dbus_connection_read_write(_connection, 20);
            while (DBusMessage* message = dbus_connection_pop_message(_connection)) {
                Reply(message);
                dbus_message_unref(message);
            }
        }
    }

    void Reply(DBusMessage* call) {
        if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
        const char* ns = nullptr;
        const char* key = nullptr;
        const bool readOne = dbus_message_is_method_call(call, "org.freedesktop.portal.Settings", "ReadOne");
        const bool read = dbus_message_is_method_call(call, "org.freedesktop.portal.Settings", "Read");
        const bool ours =
            dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &ns, DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID) &&
            std::string(ns) == "org.freedesktop.appearance" && std::string(key) == "color-scheme";
        DBusMessage* reply = nullptr;
        if (!ours || (readOne && _answer == Answer::OnlyOldRead) || (!readOne && !read)) {
            reply = dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_METHOD, "No such method");
        } else {
            reply = dbus_message_new_method_return(call);
            DBusMessageIter iter, outer, inner;
            dbus_message_iter_init_append(reply, &iter);
            const bool twice = read;
            const char* signature = _answer == Answer::Text ? "s" : "u";
            if (twice) {
                dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, "v", &outer);
                dbus_message_iter_open_container(&outer, DBUS_TYPE_VARIANT, signature, &inner);
            } else {
                dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, signature, &inner);
            }
            if (_answer == Answer::Text) {
                const char* text = "prefer-dark";
                dbus_message_iter_append_basic(&inner, DBUS_TYPE_STRING, &text);
            } else {
                dbus_message_iter_append_basic(&inner, DBUS_TYPE_UINT32, &_scheme);
            }
            if (twice) {
                dbus_message_iter_close_container(&outer, &inner);
                dbus_message_iter_close_container(&iter, &outer);
            } else {
                dbus_message_iter_close_container(&iter, &inner);
            }
        }
        dbus_connection_send(_connection, reply, nullptr);
        dbus_connection_flush(_connection);
        dbus_message_unref(reply);
    }

    Answer _answer;
    dbus_uint32_t _scheme;
    DBusConnection* _connection = nullptr;
    bool _owned = false;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

struct SchemeCase {
    const char* name;
    Answer answer;
    std::uint32_t scheme;
    std::optional<bool> dark;
};

TEST(DesktopColorSchemeTest, ReadsWhatThePortalPublishes) {
    const SchemeCase cases[] = {
        {"prefers dark", Answer::Uint, 1, true},
        {"prefers light", Answer::Uint, 2, false},
        {"no preference shows light", Answer::Uint, 0, false},
        {"a value not in the scheme", Answer::Uint, 7, std::nullopt},
        {"an older portal with Read only", Answer::OnlyOldRead, 1, true},
        {"a value of another type", Answer::Text, 1, std::nullopt},
    };
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start (scripts/setup installs it)";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInPortal portal(bus.Address(), c.answer, c.scheme);
        ASSERT_TRUE(portal.Owned());
        EXPECT_EQ(Engine::DesktopColorScheme::ReadDark(bus.Address()), c.dark);
    }
}

TEST(DesktopColorSchemeTest, NoPortalOrNoBusMeansNoSystemScheme) {
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty());
    EXPECT_EQ(Engine::DesktopColorScheme::ReadDark(bus.Address()), std::nullopt);
    Tests::TempFolder folder;
    EXPECT_EQ(Engine::DesktopColorScheme::ReadDark("unix:path=" + (folder / "no-bus").string()), std::nullopt);
    EXPECT_EQ(Engine::DesktopColorScheme::ReadDark("not an address"), std::nullopt);
    EXPECT_EQ(Engine::DesktopColorScheme::ReadDark(""), std::nullopt);
}

// The environment names the bus; without it the per-user socket is used only when it
// exists, and no bus is ever started.
TEST(DesktopColorSchemeTest, SessionBusAddressComesFromTheEnvironment) {
    const char* savedAddress = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* savedRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string address = savedAddress ? savedAddress : "";
    const std::string runtime = savedRuntime ? savedRuntime : "";
    Tests::TempFolder folder;

    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/tmp/x", 1);
    EXPECT_EQ(Engine::DesktopColorScheme::SessionBusAddress(), "unix:path=/tmp/x");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    EXPECT_EQ(Engine::DesktopColorScheme::SessionBusAddress(), "");
    EXPECT_EQ(Engine::DesktopColorScheme::ReadDark(), std::nullopt);
    std::ofstream(folder / "bus") << "";
    EXPECT_EQ(Engine::DesktopColorScheme::SessionBusAddress(), "unix:path=" + (folder / "bus").string());

    if (savedAddress) ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    if (savedRuntime) ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
}

// The portal's signal when the player switches the desktop's scheme.
void SendSettingChanged(const std::string& address, const char* key, std::uint32_t value) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(dbus_bus_register(connection, &error));
    DBusMessage* signal =
        dbus_message_new_signal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
    DBusMessageIter iter, variant;
    dbus_message_iter_init_append(signal, &iter);
    const char* ns = "org.freedesktop.appearance";
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &ns);
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, "u", &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_UINT32, &value);
    dbus_message_iter_close_container(&iter, &variant);
    dbus_connection_send(connection, signal, nullptr);
    dbus_connection_flush(connection);
    dbus_message_unref(signal);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    dbus_error_free(&error);
}

// Switching the desktop's scheme while the game runs reaches it by the portal's signal,
// on the main thread, without the game ever asking (and waiting on) the bus again.
TEST(DesktopColorSchemeTest, TheWatchFollowsThePortalsChangeSignal) {
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty());
    auto dispatcher = std::make_shared<Engine::MainThreadDispatcher>();
    int changes = 0;
    std::optional<Engine::DesktopColorSchemeWatch> watch;
    {
        StandInPortal portal(bus.Address(), Answer::Uint, 2);
        ASSERT_TRUE(portal.Owned());
        watch.emplace(bus.Address(), dispatcher, [&] { ++changes; });
        EXPECT_EQ(watch->Dark(), std::optional<bool>(false)) << "read once at start";
    }
    // Until the thread has its match rule, a signal could pass it by.
    for (int i = 0; i < 200 && !watch->Listening(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(watch->Listening());
    auto await = [&](int wanted) {
        for (int i = 0; i < 200 && changes < wanted; ++i) {
            dispatcher->RunPending();
            if (changes < wanted) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    SendSettingChanged(bus.Address(), "accent-color", 1);  // another setting: no change
    SendSettingChanged(bus.Address(), "color-scheme", 1);
    await(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(watch->Dark(), std::optional<bool>(true));
    SendSettingChanged(bus.Address(), "color-scheme", 1);  // the same again: nothing to tell
    SendSettingChanged(bus.Address(), "color-scheme", 0);
    await(2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(watch->Dark(), std::optional<bool>(false));
    EXPECT_FALSE(watch->ReducedMotion()) << "a portal that does not tell asks for no less motion";
    SendSettingChanged(bus.Address(), "reduced-motion", 1);
    await(3);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(watch->ReducedMotion());
    EXPECT_EQ(watch->Dark(), std::optional<bool>(false)) << "the scheme is left as it was";
    SendSettingChanged(bus.Address(), "reduced-motion", 0);
    await(4);
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(watch->ReducedMotion());
    EXPECT_FALSE(watch->HighContrast());
    SendSettingChanged(bus.Address(), "contrast", 1);
    await(5);
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(watch->HighContrast());
    EXPECT_FALSE(watch->ReducedMotion());
    watch.reset();  // stops its thread

    Engine::DesktopColorSchemeWatch none("", dispatcher, [&] { ++changes; });
    EXPECT_EQ(none.Dark(), std::nullopt);
    EXPECT_FALSE(none.Listening());
}

}  // namespace
