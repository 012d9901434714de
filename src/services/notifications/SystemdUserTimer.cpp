#include "services/notifications/SystemdUserTimer.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "services/notifications/NotificationsProvider_Desktop.h"

namespace Tovera::Notifications {

namespace {

// The desktop entry's name: the notification shows the game's name and icon.
constexpr const char* AppName = "Quenda";
constexpr const char* IconName = "com.tovera.Quenda";

// FNV-1a: short, stable between runs and builds (std::hash is neither promised).
std::uint32_t Fnv1a(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// systemd expands "$NAME" and "%x" in a service's command line.
bool Expandable(const std::string& text) { return text.find_first_of("$%") != std::string::npos; }

}  // namespace

SystemdUserTimer::SystemdUserTimer(Runner runner, std::string unitPrefix, std::string notifySend)
    : _runner(std::move(runner)), _unitPrefix(std::move(unitPrefix)), _notifySend(std::move(notifySend)) {
    if (!_runner) throw Engine::ArgumentNullException("runner");
}

std::string SystemdUserTimer::UnitPrefixFor(const std::filesystem::path& dataFolder) {
    std::filesystem::path folder = dataFolder.lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path()) folder = folder.parent_path();  // a trailing "/"
    const std::uint32_t hash = Fnv1a(folder.string());
    std::string prefix = "quenda-reminder-";
    for (int shift = 28; shift >= 0; shift -= 4) prefix += "0123456789abcdef"[(hash >> shift) & 0xF];
    return prefix;
}

std::string SystemdUserTimer::UnitName(int id) const { return _unitPrefix + "-" + std::to_string(id); }

std::vector<std::string> SystemdUserTimer::ScheduleCommand(int id, const std::string& title, const std::string& text,
                                                           std::chrono::local_seconds fireTime,
                                                           std::chrono::seconds period) const {
    // "YYYY-MM-DD HH:MM:SS" is a calendar event of one moment, in the manager's (the
    // player's) local time.
    std::string when = NotificationsProvider_Desktop::FormatLocal(fireTime);
    when[10] = ' ';
    std::vector<std::string> command = {"systemd-run",
                                        "--user",
                                        "--quiet",
                                        "--collect",
                                        "--unit=" + UnitName(id),
                                        "--description=Quenda reminder",
                                        "--on-calendar=" + when,
                                        "--timer-property=AccuracySec=1min"};
    if (period.count() > 0) command.push_back(Engine::Format("--timer-property=OnUnitActiveSec={0}s", period.count()));
    command.insert(command.end(),
                   {"--", _notifySend, std::string("--app-name=") + AppName, std::string("--icon=") + IconName, title, text});
    return command;
}

std::vector<std::string> SystemdUserTimer::CancelCommand() const {
    return {"systemctl", "--user", "--quiet", "stop", _unitPrefix + "-*.timer"};
}

bool SystemdUserTimer::Schedule(int id, const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                                std::chrono::seconds period) const {
    if (Expandable(title) || Expandable(text)) {
        Engine::Log::Warning("The reminder's text has characters systemd would expand; it is kept in the record only");
        return false;
    }
    const int status = _runner(ScheduleCommand(id, title, text, fireTime, period));
    if (status != 0)
        Engine::Log::Warning("systemd-run did not take the reminder (status {0}); it is kept in the record only", status);
    return status == 0;
}

bool SystemdUserTimer::CancelAll() const {
    const int status = _runner(CancelCommand());
    if (status != 0) Engine::Log::Warning("systemctl did not stop the reminders of the last run (status {0})", status);
    return status == 0;
}

std::optional<std::string> SystemdUserTimer::FindProgram(const std::string& name, const std::string& searchPath) {
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const std::string folder = searchPath.substr(start, end - start);
        // An empty entry means the working folder, which a game must not run programs from.
        if (!folder.empty() && folder.front() == '/') {
            const std::filesystem::path candidate = std::filesystem::path(folder) / name;
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string> SystemdUserTimer::DesktopAllows() {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || !*runtimeDir) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path runtime(runtimeDir);
    if (!std::filesystem::exists(runtime / "systemd" / "private", ec)) return std::nullopt;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((!bus || !*bus) && !std::filesystem::exists(runtime / "bus", ec)) return std::nullopt;
    const char* path = std::getenv("PATH");
    const std::string searchPath = path ? path : "/usr/local/bin:/usr/bin:/bin";
    if (!FindProgram("systemd-run", searchPath) || !FindProgram("systemctl", searchPath)) return std::nullopt;
    return FindProgram("notify-send", searchPath);
}

}  // namespace Tovera::Notifications
