#pragma once

// Shows a scheduled notification on the desktop while the game is not running: each one
// becomes a transient timer of the player's systemd user manager (systemd-run --user)
// whose service runs notify-send with the title and text, and cancelling stops every
// timer of this data folder by its name pattern (systemctl --user stop). Transient
// units vanish at logout, so nothing is left installed.
//
//     SystemdUserTimer timer(runner, SystemdUserTimer::UnitPrefixFor(dataFolder), "/usr/bin/notify-send");
//     timer.Schedule(1, title, text, fireTime, std::chrono::days(7));   // false: not taken
//     timer.CancelAll();
//
// Every command is an argument vector handed to the runner (no shell, so a title is
// never read as code); the runner returns the program's exit status, or a negative
// number when it could not run it. A desktop that allows this has a user manager
// (its private socket under XDG_RUNTIME_DIR), a session bus for the notification and
// both programs on the PATH: DesktopAllows tells.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tovera::Notifications {

class SystemdUserTimer {
public:
    using Runner = std::function<int(const std::vector<std::string>& argv)>;

    // runner must not be null (ArgumentNullException naming "runner").
    SystemdUserTimer(Runner runner, std::string unitPrefix, std::string notifySend);

    // "quenda-reminder-" and eight hex digits of the folder's path: two data folders (two
    // players, a test's) never cancel each other's reminders.
    static std::string UnitPrefixFor(const std::filesystem::path& dataFolder);
    // The unit of notification id: prefix-id.
    std::string UnitName(int id) const;

    // The systemd-run command: first at fireTime (local wall-clock time), then every
    // period after it runs (zero: once).
    std::vector<std::string> ScheduleCommand(int id, const std::string& title, const std::string& text,
                                             std::chrono::local_seconds fireTime, std::chrono::seconds period) const;
    std::vector<std::string> CancelCommand() const;

    // Runs ScheduleCommand; true when the user manager took the timer. Texts that the
    // manager would expand ("$", "%") are not handed to it: false, nothing run.
    bool Schedule(int id, const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                  std::chrono::seconds period) const;
    // Runs CancelCommand; true when it succeeded (no timer at all is a success).
    bool CancelAll() const;

    // The user manager's socket, a session bus and systemd-run on the PATH; the
    // notify-send found on the PATH, else empty. From the process's environment.
    static std::optional<std::string> DesktopAllows();
    // name's first executable file on the colon-separated search path, else empty.
    static std::optional<std::string> FindProgram(const std::string& name, const std::string& searchPath);

private:
    Runner _runner;
    std::string _unitPrefix;
    std::string _notifySend;
};

}  // namespace Tovera::Notifications
