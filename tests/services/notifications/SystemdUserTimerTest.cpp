// The weekly reminder as a systemd user timer: the exact commands a runner is handed (no
// systemd runs here), what the records say when systemd takes or refuses them, and when
// the desktop counts as allowing it.
#include "services/notifications/SystemdUserTimer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/analytics/TempDataFolder.h"
#include "services/notifications/NotificationsProvider_Desktop.h"

using Tovera::Analytics::JsonLinesWriter;
using Tovera::Notifications::NotificationsProvider_Desktop;
using Tovera::Notifications::SystemdUserTimer;
using namespace std::chrono;

namespace {

using Command = std::vector<std::string>;

const local_seconds FridayEvening = local_days(year(2026) / December / 25) + hours(18) + minutes(58);

// Keeps every command and answers with the status it is told.
struct FakeRunner {
    std::vector<Command> commands;
    int status = 0;
    SystemdUserTimer::Runner Runner() {
        return [this](const Command& argv) {
            commands.push_back(argv);
            return status;
        };
    }
};

TEST(SystemdUserTimer, SchedulesANotifySendTimerAndStopsThemAllByTheFoldersPattern) {
    FakeRunner runner;
    const SystemdUserTimer timer(runner.Runner(), "quenda-reminder-0badf00d", "/usr/bin/notify-send");
    // The title's quote and the text's semicolon are arguments, not shell.
    EXPECT_TRUE(timer.Schedule(1, "Weekend \"puzzle\" time!", "A fresh puzzle; beat it?", FridayEvening, days(7)));
    EXPECT_TRUE(timer.Schedule(2, "Once", "only", FridayEvening + hours(1), seconds(0)));
    EXPECT_TRUE(timer.CancelAll());
    ASSERT_EQ(runner.commands.size(), 3u);
    EXPECT_EQ(runner.commands[0],
              (Command{"systemd-run", "--user", "--quiet", "--collect", "--unit=quenda-reminder-0badf00d-1",
                       "--description=Quenda reminder", "--on-calendar=2026-12-25 18:58:00", "--timer-property=AccuracySec=1min",
                       "--timer-property=OnUnitActiveSec=604800s", "--", "/usr/bin/notify-send", "--app-name=Quenda",
                       "--icon=com.tovera.Quenda", "Weekend \"puzzle\" time!", "A fresh puzzle; beat it?"}));
    EXPECT_EQ(runner.commands[1],
              (Command{"systemd-run", "--user", "--quiet", "--collect", "--unit=quenda-reminder-0badf00d-2",
                       "--description=Quenda reminder", "--on-calendar=2026-12-25 19:58:00", "--timer-property=AccuracySec=1min",
                       "--", "/usr/bin/notify-send", "--app-name=Quenda", "--icon=com.tovera.Quenda", "Once", "only"}))
        << "a notification that fires once has no repeat";
    EXPECT_EQ(runner.commands[2], (Command{"systemctl", "--user", "--quiet", "stop", "quenda-reminder-0badf00d-*.timer"}));

    runner.status = 1;
    EXPECT_FALSE(timer.Schedule(3, "t", "x", FridayEvening, days(7))) << "a refused timer is told";
    // systemd would expand these inside the service's command line.
    runner.commands.clear();
    EXPECT_FALSE(timer.Schedule(4, "50% off", "x", FridayEvening, days(7)));
    EXPECT_FALSE(timer.Schedule(5, "t", "$HOME", FridayEvening, days(7)));
    EXPECT_TRUE(runner.commands.empty()) << "an expandable text never reaches systemd";
    EXPECT_THROW(SystemdUserTimer(nullptr, "p", "n"), Engine::ArgumentNullException);
}

TEST(SystemdUserTimer, EachDataFolderHasItsOwnUnitNames) {
    const std::string a = SystemdUserTimer::UnitPrefixFor("/home/player/.local/share/quenda");
    EXPECT_EQ(a, SystemdUserTimer::UnitPrefixFor("/home/player/.local/share/quenda/")) << "the same folder, written otherwise";
    EXPECT_NE(a, SystemdUserTimer::UnitPrefixFor("/tmp/quenda-test"));
    EXPECT_EQ(a.rfind("quenda-reminder-", 0), 0u);
    EXPECT_EQ(a.size(), std::string("quenda-reminder-").size() + 8);
}

// The provider shows through the timer and records what systemd did with each request;
// the next start's cancel stops the last run's timers by name.
TEST(SystemdUserTimer, TheProviderRecordsWhatSystemdTook) {
    QuendaTests::TempDataFolder folder;
    FakeRunner runner;
    NotificationsProvider_Desktop provider(JsonLinesWriter(folder.Path(), "n.jsonl"), "large", "small",
                                           SystemdUserTimer(runner.Runner(), "quenda-reminder-00000001", "notify-send"));
    EXPECT_TRUE(provider.ShowsOnTheDesktop());
    provider.CancelAllScheduledNotifications();  // as Initialize does at start
    provider.ScheduleNotification("Weekend puzzle time!", "A fresh puzzle", FridayEvening, days(7));
    runner.status = 1;
    provider.ScheduleNotification("Refused", "x", FridayEvening, days(7));
    ASSERT_EQ(runner.commands.size(), 3u);
    EXPECT_EQ(runner.commands[0][0], "systemctl");
    EXPECT_EQ(runner.commands[1][0], "systemd-run");
    const auto records = folder.Records("n.jsonl");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], R"({"kind":"cancel_all","cancelled":0,"systemd_stopped":true})");
    EXPECT_EQ(records[2],
              R"({"kind":"schedule","id":1,"channel":"default_channel","title":"Weekend puzzle time!","text":"A fresh puzzle",)"
              R"("fire_time":"2026-12-25T18:58:00","period_seconds":604800,"large_icon":"large","small_icon":"small",)"
              R"("systemd_unit":"quenda-reminder-00000001-1"})");
    EXPECT_NE(records[3].find(R"("systemd_unit":null)"), std::string::npos) << records[3];
    EXPECT_EQ(provider.Scheduled().size(), 2u) << "a refused timer still keeps the notification";
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const std::string& value) {
        Remember(name);
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name) {
        Remember(name);
        ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value, had] : _saved) {
            if (had) ::setenv(name.c_str(), value.c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    void Remember(const char* name) {
        const char* value = std::getenv(name);
        _saved.push_back({name, value ? value : "", value != nullptr});
    }
    struct Saved {
        std::string name, value;
        bool had;
    };
    std::vector<Saved> _saved;
};

void MakeProgram(const std::filesystem::path& path) {
    std::ofstream(path) << "#!/bin/sh\n";
    ::chmod(path.c_str(), 0755);
}

TEST(SystemdUserTimer, TheDesktopAllowsItWithAUserManagerASessionBusAndThePrograms) {
    Tests::TempFolder folder;
    const auto runtime = folder / "run";
    const auto bin = folder / "bin";
    std::filesystem::create_directories(runtime / "systemd");
    std::filesystem::create_directories(bin);
    ScopedEnvironment environment;
    environment.Set("XDG_RUNTIME_DIR", runtime.string());
    environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime / "bus").string());
    environment.Set("PATH", "relative:" + bin.string());
    MakeProgram(bin / "systemd-run");
    MakeProgram(bin / "systemctl");
    MakeProgram(bin / "notify-send");
    EXPECT_EQ(SystemdUserTimer::DesktopAllows(), std::nullopt) << "no user manager yet";
    std::ofstream(runtime / "systemd" / "private") << "";
    EXPECT_EQ(SystemdUserTimer::DesktopAllows(), (bin / "notify-send").string());

    environment.Unset("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(SystemdUserTimer::DesktopAllows(), std::nullopt) << "no session bus for the notification";
    std::ofstream(runtime / "bus") << "";
    EXPECT_NE(SystemdUserTimer::DesktopAllows(), std::nullopt) << "the per-user bus socket";
    std::filesystem::remove(bin / "notify-send");
    EXPECT_EQ(SystemdUserTimer::DesktopAllows(), std::nullopt) << "no notify-send";
    MakeProgram(bin / "notify-send");
    environment.Unset("XDG_RUNTIME_DIR");
    EXPECT_EQ(SystemdUserTimer::DesktopAllows(), std::nullopt) << "no runtime folder";
}

TEST(SystemdUserTimer, FindsOnlyExecutableFilesOnAbsolutePathEntries) {
    Tests::TempFolder folder;
    std::filesystem::create_directories(folder / "a");
    std::filesystem::create_directories(folder / "b" / "tool");
    std::ofstream(folder / "a" / "tool") << "not executable";
    MakeProgram(folder / "tool");
    const std::string a = (folder / "a").string(), b = (folder / "b").string(), top = folder.Path().string();
    EXPECT_EQ(SystemdUserTimer::FindProgram("tool", a + ":" + b + ":" + top), (folder / "tool").string())
        << "a file without the executable bit and a folder are passed over";
    EXPECT_EQ(SystemdUserTimer::FindProgram("tool", ":" + a), std::nullopt) << "the working folder is never searched";
    EXPECT_EQ(SystemdUserTimer::FindProgram("tool", ""), std::nullopt);
}

}  // namespace
