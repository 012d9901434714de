#pragma once

// Lets a second start of the program hand its request to the one already running, so a
// player who opens a file from the file manager while the game is open sees it in that
// game instead of a refusal. The running program listens on a local socket in the
// user's runtime folder (private to the user); a later start sends one message there
// and waits for the receipt:
//
//     auto path = Engine::InstanceChannel::SocketPath("quenda", dataFolder);   // both sides
//     Engine::InstanceChannel channel(*path, runtime.DispatcherHandle(),
//                                     [](const std::string& message) { ... });  // main thread
//     bool handed = Engine::InstanceChannel::Send(*path, "play\n/home/p/a.quenda");
//
// A message is any bytes up to MaxMessageBytes, ended by the sender closing its side;
// only a process of the same user is heard. The listener runs on a thread of its own
// and posts each message to the main thread's dispatcher, so the handler runs in a frame
// like any other work; the receipt goes back once the message is queued. Nothing here
// throws after construction: a channel that cannot listen (no runtime folder, a path too
// long for a socket) reports Listening() false and the program runs as before.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

class MainThreadDispatcher;

class InstanceChannel {
public:
    static constexpr std::size_t MaxMessageBytes = std::size_t{64} * 1024;
    // How long a sender waits for the receipt, and a listener for a slow sender's bytes.
    static constexpr int TimeoutMilliseconds = 3000;

    using Handler = std::function<void(const std::string& message)>;

    // "$XDG_RUNTIME_DIR/NAME-HASH.sock", HASH naming the data folder, so games on
    // different data folders keep apart as their instance locks do; empty without a
    // runtime folder or when the path would not fit a socket address.
    static std::optional<std::filesystem::path> SocketPath(std::string_view name, const std::filesystem::path& dataFolder);

    // Listens at socket, replacing a file left there by a program that ended: the caller
    // holds the instance lock, so no other listener for this folder can be alive.
    InstanceChannel(std::filesystem::path socket, std::shared_ptr<MainThreadDispatcher> dispatcher, Handler handler);
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    bool Listening() const { return _listenFd >= 0; }

    // Sends one message and waits for the receipt; false when nobody listens there, the
    // message is too long, or no receipt came in time.
    static bool Send(const std::filesystem::path& socket, std::string_view message,
                     int timeoutMilliseconds = TimeoutMilliseconds);

private:
    void Listen();
    void Serve(int client);

    std::filesystem::path _socket;
    std::shared_ptr<MainThreadDispatcher> _dispatcher;
    std::shared_ptr<Handler> _handler;
    int _listenFd = -1;
    int _stopPipe[2] = {-1, -1};
    std::thread _thread;
};

}  // namespace Engine
