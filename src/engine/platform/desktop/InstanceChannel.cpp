#include "engine/platform/desktop/InstanceChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/MainThreadDispatcher.h"

namespace Engine {

namespace {

constexpr char Receipt = 'k';

// FNV-1a: the same on every build, so two versions of the program find each other.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool FillAddress(const std::filesystem::path& socket, sockaddr_un& address) {
    const std::string& text = socket.native();
    if (text.empty() || text.size() >= sizeof(address.sun_path)) return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// Waits for fd to become ready for events until the deadline; false on a timeout or error.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0) return (entry.revents & (events | POLLHUP)) != 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool SameUser(int client) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

}  // namespace

std::optional<std::filesystem::path> InstanceChannel::SocketPath(std::string_view name, const std::filesystem::path& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_directory(runtime, ec)) return std::nullopt;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder, ec);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a((ec ? dataFolder : folder).native())));
    std::filesystem::path path = std::filesystem::path(runtime) / (std::string(name) + "-" + hash + ".sock");
    sockaddr_un address{};
    if (!FillAddress(path, address)) return std::nullopt;
    return path;
}

InstanceChannel::InstanceChannel(std::filesystem::path socket, std::shared_ptr<MainThreadDispatcher> dispatcher, Handler handler)
    : _socket(std::move(socket)), _dispatcher(std::move(dispatcher)), _handler(std::make_shared<Handler>(std::move(handler))) {
    sockaddr_un address{};
    if (!_dispatcher || !FillAddress(_socket, address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    ::unlink(_socket.c_str());
    // Only this user may connect, whatever the folder's own permissions.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(fd, 4) != 0 || ::pipe2(_stopPipe, O_CLOEXEC) != 0) {
        Log::Warning("Later starts of the program cannot reach this one: {0}", std::string(std::strerror(errno)));
        ::close(fd);
        if (bound) ::unlink(_socket.c_str());
        return;
    }
    _listenFd = fd;
    _thread = std::thread([this] { Listen(); });
}

InstanceChannel::~InstanceChannel() {
    if (_listenFd < 0) return;
    const char stop = 0;
    if (::write(_stopPipe[1], &stop, 1) < 0) Log::Warning("The hand-over listener could not be told to stop");
    _thread.join();
    ::close(_listenFd);
    ::close(_stopPipe[0]);
    ::close(_stopPipe[1]);
    ::unlink(_socket.c_str());
}

void InstanceChannel::Listen() {
    while (true) {
        pollfd entries[2] = {{_listenFd, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (entries[1].revents) return;
        if (!(entries[0].revents & POLLIN)) continue;
        const int client = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Serve(client);
        ::close(client);
    }
}

void InstanceChannel::Serve(int client) {
    if (!SameUser(client)) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMilliseconds);
    std::string message;
    char buffer[4096];
    while (true) {
        if (!WaitFor(client, POLLIN, deadline)) return;  // a sender that stalls is dropped
        const ssize_t got = ::read(client, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return;
        if (got == 0) break;
        message.append(buffer, static_cast<std::size_t>(got));
        if (message.size() > MaxMessageBytes) return;
    }
    _dispatcher->Post([handler = _handler, message] {
        try {
            (*handler)(message);
        } catch (const std::exception& e) {
            Log::Error("A message from a second start could not be handled: {0}", std::string(e.what()));
        }
    });
    if (::send(client, &Receipt, 1, MSG_NOSIGNAL) < 0) Log::Warning("A second start left before its receipt");
}

bool InstanceChannel::Send(const std::filesystem::path& socket, std::string_view message, int timeoutMilliseconds) {
    sockaddr_un address{};
    if (message.size() > MaxMessageBytes || !FillAddress(socket, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    std::size_t sent = 0;
    while (ok && sent < message.size()) {
        if (!WaitFor(fd, POLLOUT, deadline)) {
            ok = false;
            break;
        }
        const ssize_t wrote = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) ok = false;
        else sent += static_cast<std::size_t>(wrote);
    }
    if (ok) ok = ::shutdown(fd, SHUT_WR) == 0;
    char answer = 0;
    if (ok) ok = WaitFor(fd, POLLIN, deadline) && ::read(fd, &answer, 1) == 1 && answer == Receipt;
    ::close(fd);
    return ok;
}

}  // namespace Engine
