#pragma once
// Whether the system's OpenGL would rasterise on the CPU, told before any GL library is
// loaded. Loading Mesa only to read GL_RENDERER costs a window about 50 ms at start and
// 80 MB and some 30 threads for the rest of the process (llvmpipe's workers stay once
// started), all thrown away when the answer is llvmpipe. Where the system shows it
// (no GPU device node, or Mesa told to use its software drivers) the window goes straight
// to SDL's software renderer; where it cannot be told, the GL renderer is created and
// asked as before.
#include <string>

namespace Engine {

class SoftwareGl {
public:
    // What the decision looks at, gathered from the running system (FromSystem) or
    // made up by a test.
    struct Facts {
        // SDL's video driver ("x11", "wayland", "windows", ...).
        std::string videoDriver;
        // Linux: a DRM render node (/dev/dri/renderD*) or NVIDIA's control device exists.
        bool gpuDevice = true;
        // Mesa's switches: LIBGL_ALWAYS_SOFTWARE and GALLIUM_DRIVER, empty when unset.
        std::string alwaysSoftware;
        std::string galliumDriver;
    };

    static Facts FromSystem(const std::string& videoDriver);
    // True only when OpenGL there is certainly a CPU rasteriser; false when it may be a GPU.
    static bool Certain(const Facts& facts);
};

}  // namespace Engine
