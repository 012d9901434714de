#include "engine/render/SoftwareGl.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A render node is what Mesa's hardware drivers open; without one (a container, a
// server, a virtual machine without a virtual GPU) Mesa can only fall back to llvmpipe.
// NVIDIA's own driver is counted too, in case its DRM module is not loaded.
bool HasGpuDevice() {
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
    std::filesystem::directory_iterator it("/dev/dri", error), end;
    if (error) return false;
    for (; it != end; it.increment(error)) {
        if (error) return false;
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace

SoftwareGl::Facts SoftwareGl::FromSystem(const std::string& videoDriver) {
    Facts facts;
    facts.videoDriver = videoDriver;
#ifdef __linux__
    facts.gpuDevice = HasGpuDevice();
    facts.alwaysSoftware = Environment("LIBGL_ALWAYS_SOFTWARE");
    facts.galliumDriver = Environment("GALLIUM_DRIVER");
#endif
    return facts;
}

bool SoftwareGl::Certain(const Facts& facts) {
    // Only the Linux desktops' drivers are judged; elsewhere the GL renderer is asked.
    if (facts.videoDriver != "x11" && facts.videoDriver != "wayland") return false;
    // The values Mesa reads as on; anything else leaves its usual choice.
    for (std::string_view on : {"1", "true", "y", "yes"})
        if (facts.alwaysSoftware == on) return true;
    for (std::string_view software : {"llvmpipe", "softpipe", "swr"})
        if (facts.galliumDriver == software) return true;
    return !facts.gpuDevice;
}

}  // namespace Engine
