#pragma once

// Whether OpenGL draws on the GPU, found out where the system cannot tell beforehand:
// a render node is there, yet the driver may still rasterise on the CPU (llvmpipe under
// a virtual machine's display or Xvfb). Loading a GL driver in the game only to read its
// name leaves its memory and threads behind once thrown away, so the question goes to a
// short-lived copy of the game (the command the application hands over, whose main()
// calls RunIfAsked first), and the answer is kept in the user's cache folder under a key
// made of what decides it (the video driver, the display, the GPU devices and their
// kernel drivers, the GL and Mesa switches), for a week. The window loads GL only when
// it will keep it. A probe that fails, hangs or answers nonsense leaves the answer
// unknown, and the window does what it did without one: makes the GL renderer and asks it.
//
//     if (auto code = Engine::GlProbe::RunIfAsked(argc, argv)) return *code;   // main()'s first line
//     options.glProbeCommand = Engine::GlProbe::SelfCommand();               // AppHostOptions

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SoftwareGl.h"

namespace Engine {

class GlProbe {
public:
    enum class Verdict { Unknown, Software, Gpu };

    // The argument that makes the game answer the probe instead of starting.
    static constexpr const char* Argument = "--probe-gl";
    // How long a probe may take before it counts as failed.
    static constexpr std::chrono::milliseconds Deadline{3000};
    // How long a remembered answer holds (a driver installed since is found then).
    static constexpr std::chrono::hours KeptFor{24 * 7};

    // For main(): the exit code when argv is the probe's, after answering it on stdout.
    static std::optional<int> RunIfAsked(int argc, char** argv);
    // The running program itself with the probe's argument (Linux: /proc/self/exe).
    static std::vector<std::string> SelfCommand();
    // Whether the OpenGL context just made current (by an accelerated renderer) is a
    // software rasteriser: Mesa's llvmpipe, softpipe or swrast, or the generic GDI one.
    static bool CurrentContextIsSoftware();

    // What the window decides: whether to make the GL renderer, and an answer to keep.
    struct Decision {
        bool makeGl = true;
        std::optional<Verdict> remember;
    };
    // probe is called only when the facts do not settle it and nothing is remembered;
    // without a probe (none handed over) the GL renderer is made and asked as before.
    static Decision Decide(const SoftwareGl::Facts& facts, std::optional<Verdict> remembered,
                           const std::function<Verdict()>& probe);

    // Runs the command (its stdout read, the given variable added to its environment)
    // and reads its answer; Unknown when it cannot start, fails, takes longer than the
    // deadline (it is killed) or answers anything but "gpu" or "software".
    static Verdict Run(const std::vector<std::string>& command, const std::string& extraEnvironment,
                       std::chrono::milliseconds deadline);

    // The cache key on this system for that video driver.
    static std::string SystemKey(const std::string& videoDriver);
    // ${XDG_CACHE_HOME:-~/.cache}/<appId>/gl-renderer; empty without a home.
    static std::filesystem::path CacheFile(const std::string& appId);
    // The answer kept for the key, unless older than KeptFor; a missing, unreadable or
    // malformed file keeps nothing.
    static std::optional<Verdict> Remembered(const std::filesystem::path& file, const std::string& key, std::time_t now);
    // Keeps the answer for the key, replacing its old one and keeping a few others (a
    // laptop docked and not); written aside and renamed, so a reader never sees half.
    // Failing to write only costs a probe next time.
    static void Remember(const std::filesystem::path& file, const std::string& key, Verdict verdict, std::time_t now);
};

}  // namespace Engine
