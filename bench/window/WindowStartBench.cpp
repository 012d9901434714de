// One window start, measured from inside: opens the engine's window (AppHost), draws and
// shows the first frame, then prints the milliseconds that took, the process's resident
// memory and thread count at that moment, and whether an OpenGL library is mapped.
//
//     window_start_bench [--no-probe]   (a display is needed: bench/window_start.sh starts Xvfb)
//
// Like the game it hands the window a GL probe (itself with GlProbe's argument), unless
// --no-probe leaves the window to make the GL renderer and ask it.
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/platform/AppHost.h"
#include "engine/render/GlProbe.h"

namespace {

// A field of /proc/self/status ("VmRSS", "Threads"), as its text after the colon.
std::string StatusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) {
            std::size_t start = line.find_first_not_of(" \t", name.size() + 1);
            return start == std::string::npos ? "" : line.substr(start);
        }
    return "?";
}

// Whether libGL, libEGL or a Mesa driver sits in the address space.
bool GlMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* name : {"libGLX", "libGL.so", "libEGL", "_dri.so", "libgallium"})
            if (line.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (auto code = Engine::GlProbe::RunIfAsked(argc, argv)) return *code;
    const bool probe = !(argc > 1 && std::strcmp(argv[1], "--no-probe") == 0);
    auto start = std::chrono::steady_clock::now();
    Engine::AppHostOptions options;
    options.width = 412;
    options.height = 860;
    options.density = 1.0f;
    options.appId = "com.tovera.Quenda.WindowStartBench";
    if (probe) options.glProbeCommand = Engine::GlProbe::SelfCommand();
    Engine::AppHost host(options);
    host.Step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::cout << "first_frame_ms " << ms << " rss " << StatusField("VmRSS") << " threads " << StatusField("Threads") << " gl "
              << (GlMapped() ? "loaded" : "none") << "\n";
    return 0;
}
