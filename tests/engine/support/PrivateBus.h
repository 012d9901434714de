#pragma once

// A D-Bus daemon of a test's own, living as long as the object: its own configuration,
// so nothing on the machine is activated by it, and any name may be owned on it (a
// stand-in portal, a stand-in network manager).
//
//     Tests::PrivateBus bus;
//     ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/storage/TempFolder.h"

namespace Tests {

class PrivateBus {
public:
    PrivateBus() {
        const auto config = _folder / "bus.conf";
        std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                 "<busconfig><type>session</type><listen>unix:path="
                              << (_folder / "bus").string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                                 "</policy></busconfig>\n";
        const std::string command = "dbus-daemon --fork --print-address=1 --print-pid=1 --config-file=" + config.string();
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return;
        char line[512];
        if (std::fgets(line, sizeof line, out)) _address = Trim(line);
        if (std::fgets(line, sizeof line, out)) _pid = std::atoi(line);
        ::pclose(out);
    }
    ~PrivateBus() {
        if (_pid > 0) ::kill(_pid, SIGTERM);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    const std::string& Address() const { return _address; }

private:
    static std::string Trim(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    }
    Tests::TempFolder _folder;
    std::string _address;
    int _pid = 0;
};

}  // namespace Tests
