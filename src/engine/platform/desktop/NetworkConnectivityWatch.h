#pragma once

// Keeps Engine::AppInfo's reachability in step with NetworkManager without the game ever
// waiting on the bus: a thread of its own asks the "Connectivity" property once, then
// follows its PropertiesChanged signal and stores each answer in AppInfo (an atomic the
// main thread reads at once, on focus or anywhere else). It asks again now and then, so
// a manager started (or restarted) after the game is found too.
//
//     Engine::NetworkConnectivityWatch network(Engine::NetworkConnectivity::SystemBusAddress());
//     if (!Engine::AppInfo::IsInternetReachable()) ...  // the offline branch
//
// Without a bus nothing runs and AppInfo keeps what it had (reachable by default). The
// destructor stops the thread within its poll interval.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Engine {

class NetworkConnectivityWatch {
public:
    static constexpr std::chrono::seconds AskAgainEvery{30};

    explicit NetworkConnectivityWatch(const std::string& busAddress);
    ~NetworkConnectivityWatch();
    NetworkConnectivityWatch(const NetworkConnectivityWatch&) = delete;
    NetworkConnectivityWatch& operator=(const NetworkConnectivityWatch&) = delete;

    // Whether the thread listens for changes (a bus was there and took the match rule).
    bool Listening() const { return _listening.load(); }
    // How many answers (the first question's included) the thread has stored.
    int Answers() const { return _answers.load(); }

private:
    void Listen(const std::string& busAddress);
    void Store(bool reachable);

    std::atomic<bool> _stop{false};
    std::atomic<bool> _listening{false};
    std::atomic<int> _answers{0};
    std::thread _thread;
};

}  // namespace Engine
