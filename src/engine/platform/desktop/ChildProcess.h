#pragma once

// Runs another program of the desktop and waits for it, briefly: the argument vector goes
// to the program as it is (no shell reads it), its output goes nowhere, and a program
// that does not end in time is killed, so the game never hangs on one.
//
//     int status = Engine::ChildProcess::Run({"systemctl", "--user", "stop", "x.timer"});
//     if (status != 0) ...  // its exit status, or negative: not found, killed, timed out

#include <chrono>
#include <string>
#include <vector>

namespace Engine {

class ChildProcess {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{3000};

    // The program (argv[0], looked up on the PATH) runs with the game's environment. The
    // exit status, or -1 when it could not start, was killed by a signal or took longer
    // than timeout (it is then killed).
    static int Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout = DefaultTimeout);
};

}  // namespace Engine
