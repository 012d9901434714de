#pragma once

// Runs a piece of a test as a user without special rights, so permission checks bite
// when the tests run as root (root may read and write any file). As root the body runs
// in a child process that has become "nobody" (uid and gid 65534); otherwise it runs in
// place. The body reports back in its returned text; anything it throws comes back as
// "threw: " and the error's message.
//
//     const std::string seen = Tests::AsUnprivileged([&] { return Describe(Open()); });

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace Tests {

inline constexpr unsigned NobodyId = 65534;

inline bool RunningAsRoot() { return ::geteuid() == 0; }

inline std::string AsUnprivileged(const std::function<std::string()>& body) {
    const auto run = [&]() -> std::string {
        try {
            return body();
        } catch (const std::exception& e) {
            return std::string("threw: ") + e.what();
        } catch (...) {
            return "threw: something else";
        }
    };
    if (!RunningAsRoot()) return run();

    int channel[2];
    if (::pipe(channel) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        ::close(channel[0]);
        std::string result =
            ::setgroups(0, nullptr) == 0 && ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0 ? run() : "cannot become nobody";
        for (std::size_t at = 0; at < result.size();) {
            const auto written = ::write(channel[1], result.data() + at, result.size() - at);
            if (written <= 0) break;
            at += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

}  // namespace Tests
