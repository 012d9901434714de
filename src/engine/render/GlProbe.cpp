#include "engine/render/GlProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/storage/SafeFile.h"
#include "engine/system/AppInfo.h"

extern char** environ;

namespace Engine {

namespace {

constexpr std::string_view GpuAnswer = "gpu";
constexpr std::string_view SoftwareAnswer = "software";
// Lines of other systems kept beside this one's (a laptop docked and not).
constexpr std::size_t KeptKeys = 8;
constexpr std::uintmax_t LargestCacheFile = std::uintmax_t{64} * 1024;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A key is one field of a tab-separated line.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string ReadSmallFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

const char* Answer(GlProbe::Verdict verdict) {
    return verdict == GlProbe::Verdict::Gpu ? "gpu" : verdict == GlProbe::Verdict::Software ? "software" : "unknown";
}

std::optional<GlProbe::Verdict> ParseAnswer(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    if (text == GpuAnswer) return GlProbe::Verdict::Gpu;
    if (text == SoftwareAnswer) return GlProbe::Verdict::Software;
    return std::nullopt;
}

struct CacheLine {
    std::time_t time = 0;
    GlProbe::Verdict verdict = GlProbe::Verdict::Unknown;
    std::string key;
};

// "v1<TAB>time<TAB>answer<TAB>key"; anything else is skipped.
std::optional<CacheLine> ParseLine(const std::string& line) {
    std::istringstream in(line);
    std::string version, time, answer, key;
    if (!std::getline(in, version, '\t') || version != "v1") return std::nullopt;
    if (!std::getline(in, time, '\t') || !std::getline(in, answer, '\t') || !std::getline(in, key)) return std::nullopt;
    auto verdict = ParseAnswer(answer);
    if (!verdict || key.empty() || time.empty() || time.size() > 19 || time.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return CacheLine{static_cast<std::time_t>(std::stoll(time)), *verdict, key};
}

std::vector<CacheLine> ReadCache(const std::filesystem::path& file) {
    std::vector<CacheLine> lines;
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return lines;
    if (std::filesystem::file_size(file, error) > LargestCacheFile || error) return lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (auto parsed = ParseLine(line)) lines.push_back(std::move(*parsed));
    return lines;
}

}  // namespace

bool GlProbe::CurrentContextIsSoftware() {
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int GlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(GlRenderer));
    if (!name) return false;
    const std::string_view text(name);
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "GDI Generic"})
        if (text.find(software) != std::string_view::npos) return true;
    return false;
}

std::optional<int> GlProbe::RunIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], Argument) != 0) return std::nullopt;
    Verdict verdict = Verdict::Unknown;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer) {
            SDL_RendererInfo info;
            const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
            verdict = software || CurrentContextIsSoftware() ? Verdict::Software : Verdict::Gpu;
        }
    }
    std::fputs(Answer(verdict), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    // The driver's teardown is of no use to anyone: the answer is out.
    std::_Exit(verdict == Verdict::Unknown ? 1 : 0);
}

std::vector<std::string> GlProbe::SelfCommand() { return {"/proc/self/exe", Argument}; }

GlProbe::Decision GlProbe::Decide(const SoftwareGl::Facts& facts, std::optional<Verdict> remembered,
                                  const std::function<Verdict()>& probe) {
    if (SoftwareGl::Certain(facts)) return {false, std::nullopt};
    if (!probe) return {true, std::nullopt};
    if (remembered && *remembered != Verdict::Unknown) return {*remembered == Verdict::Gpu, std::nullopt};
    const Verdict verdict = probe();
    if (verdict == Verdict::Unknown) return {true, std::nullopt};
    return {verdict == Verdict::Gpu, verdict};
}

GlProbe::Verdict GlProbe::Run(const std::vector<std::string>& command, const std::string& extraEnvironment,
                              std::chrono::milliseconds deadline) {
    if (command.empty()) return Verdict::Unknown;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return Verdict::Unknown;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; e && *e; ++e) envp.push_back(*e);
    if (!extraEnvironment.empty()) envp.push_back(const_cast<char*>(extraEnvironment.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return Verdict::Unknown;
    }
    std::string answer;
    bool finished = false;
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (answer.size() < 64) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fd{pipe[0], POLLIN, 0};
        const int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[64];
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            finished = true;
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    if (!finished) ::kill(pid, SIGKILL);  // hung, or talking nonsense at length
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return Verdict::Unknown;
    return ParseAnswer(answer).value_or(Verdict::Unknown);
}

std::string GlProbe::SystemKey(const std::string& videoDriver) {
    std::string key = "app=" + std::string(AppInfo::Version()) + ";video=" + videoDriver;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "LIBGL_ALWAYS_INDIRECT", "GALLIUM_DRIVER",
                             "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES",
                             "DRI_PRIME", "SDL_VIDEO_X11_FORCE_EGL", "SDL_OPENGL_LIBRARY"})
        key += std::string(";") + name + "=" + Environment(name);
    // Each render node with the device and kernel driver behind it: a new GPU or driver
    // is a new key.
    std::error_code error;
    std::vector<std::string> nodes;
    for (std::filesystem::directory_iterator it("/sys/class/drm", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) != 0) continue;
        const std::filesystem::path device = it->path() / "device";
        std::string driver = std::filesystem::read_symlink(device / "driver", error).filename().string();
        error.clear();
        std::string node = name;
        node += ":" + ReadSmallFile(device / "vendor");
        node += ":" + ReadSmallFile(device / "device");
        node += ":" + driver;
        nodes.push_back(std::move(node));
    }
    std::sort(nodes.begin(), nodes.end());
    for (const std::string& node : nodes) key += ";" + node;
    if (std::filesystem::exists("/dev/nvidiactl", error)) key += ";nvidiactl";
    return OneLine(key);
}

std::filesystem::path GlProbe::CacheFile(const std::string& appId) {
    if (appId.empty()) return {};
    std::filesystem::path base = Environment("XDG_CACHE_HOME");
    if (base.empty() || base.is_relative()) {
        const std::string home = Environment("HOME");
        if (home.empty()) return {};
        base = std::filesystem::path(home) / ".cache";
    }
    return base / appId / "gl-renderer";
}

std::optional<GlProbe::Verdict> GlProbe::Remembered(const std::filesystem::path& file, const std::string& key, std::time_t now) {
    const std::string wanted = OneLine(key);
    for (const CacheLine& line : ReadCache(file))
        if (line.key == wanted) {
            const auto age = std::chrono::seconds(now - line.time);
            // A clock set back makes an answer from the future: asked again.
            if (age.count() < 0 || age > KeptFor) return std::nullopt;
            return line.verdict;
        }
    return std::nullopt;
}

void GlProbe::Remember(const std::filesystem::path& file, const std::string& key, Verdict verdict, std::time_t now) {
    if (file.empty() || verdict == Verdict::Unknown) return;
    const std::string wanted = OneLine(key);
    std::vector<CacheLine> lines = ReadCache(file);
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const CacheLine& l) { return l.key == wanted; }), lines.end());
    std::sort(lines.begin(), lines.end(), [](const CacheLine& a, const CacheLine& b) { return a.time > b.time; });
    if (lines.size() > KeptKeys - 1) lines.resize(KeptKeys - 1);
    lines.insert(lines.begin(), CacheLine{now, verdict, wanted});
    std::string text;
    for (const CacheLine& line : lines)
        text += "v1\t" + std::to_string(static_cast<long long>(line.time)) + "\t" + Answer(line.verdict) + "\t" + line.key + "\n";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".new" + std::to_string(::getpid());
    int fd = -1;
    try {
        fd = SafeFile::CreateFresh(temporary, 0644);
    } catch (const std::exception&) {
        return;
    }
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) std::filesystem::remove(temporary, error);
}

}  // namespace Engine
