// --script lines against a headless game screen (the toolkit gallery): every line runs
// or stops the script with "NAME:LINE: reason" and exit code 2; nothing crashes. Lines
// that would write a file (screenshot) are left out, and so are big screens and more than
// 16 lines, to keep each run short; a frame lasts a minute, so a wait of an hour is 60.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/demo/ToolkitGallery.h"

namespace {

constexpr std::size_t MaxLines = 16;
constexpr float MaxScreenPixels = 256.0f;

// Whether the script is one to run here: split as the runner splits its lines.
bool Accepted(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::string line;
    std::size_t count = 0;
    while (std::getline(lines, line)) {
        if (++count > MaxLines) return false;
        std::istringstream words(line);
        std::string command, width, height;
        words >> command >> width >> height;
        if (command == "screenshot") return false;
        if (command == "resize" &&
            (std::strtof(width.c_str(), nullptr) > MaxScreenPixels || std::strtof(height.c_str(), nullptr) > MaxScreenPixels))
            return false;
    }
    return true;
}

Engine::AppHost& Host() {
    static std::unique_ptr<Engine::AppHost> host = [] {
        Engine::AppHostOptions options;
        options.headless = true;
        options.width = 96;
        options.height = 160;
        options.fixedStep = 60.0f;
        auto made = std::make_unique<Engine::AppHost>(options);
        Engine::UI::ToolkitGallery::Build(made->GetRuntime());
        made->Step();
        return made;
    }();
    return *host;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    if (!Accepted(script)) return -1;
    Host().Resize(96, 160);
    std::istringstream in{std::string(script)};
    std::ostringstream out, err;
    Engine::ScriptRunner runner(Host(), out, err);
    const int code = runner.Run(in, "fuzz.script");
    if (code != 0 && code != Engine::ScriptRunner::ErrorExitCode) std::abort();
    if ((code == 0) != err.str().empty()) std::abort();
    return 0;
}
