#pragma once

// Follows the desktop's colour scheme without ever making the game wait: the scheme is
// read once when the watch starts (DesktopColorScheme::ReadDark, up to its timeout), then
// a thread of its own listens for the settings portal's SettingChanged signal and posts
// each change of "color-scheme", "contrast" and "reduced-motion" to the main thread.
//
//     Engine::DesktopColorSchemeWatch scheme(Engine::DesktopColorScheme::SessionBusAddress(),
//                                            runtime.DispatcherHandle(), [] { repaint(); });
//     std::optional<bool> dark = scheme.Dark();   // the latest known, at once
//     bool still = scheme.ReducedMotion();
//
// Without a bus or a portal Dark() stays empty and nothing is ever posted.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

class MainThreadDispatcher;

class DesktopColorSchemeWatch {
public:
    // onChange runs on the main thread after Dark(), HighContrast() or ReducedMotion() has
    // taken the new value.
    DesktopColorSchemeWatch(const std::string& busAddress, std::shared_ptr<MainThreadDispatcher> dispatcher,
                            std::function<void()> onChange);
    ~DesktopColorSchemeWatch();
    DesktopColorSchemeWatch(const DesktopColorSchemeWatch&) = delete;
    DesktopColorSchemeWatch& operator=(const DesktopColorSchemeWatch&) = delete;

    // True for a dark scheme, false for light or no preference, empty when unknown.
    std::optional<bool> Dark() const;
    // Whether the desktop asks for less motion (false when it cannot tell).
    bool ReducedMotion() const { return _reducedMotion.load(); }
    // Whether the desktop asks for high contrast (false when it cannot tell).
    bool HighContrast() const { return _highContrast.load(); }
    // Whether the thread listens for changes (a bus was there and took the match rule).
    bool Listening() const { return _listening.load(); }

private:
    void Listen(const std::string& busAddress);

    // 0 unknown, 1 light, 2 dark: one atomic the main thread reads without a lock.
    std::atomic<int> _scheme{0};
    std::atomic<bool> _reducedMotion{false};
    std::atomic<bool> _highContrast{false};
    std::atomic<bool> _stop{false};
    std::atomic<bool> _listening{false};
    std::shared_ptr<MainThreadDispatcher> _dispatcher;
    std::shared_ptr<std::function<void()>> _onChange;
    std::thread _thread;
};

}  // namespace Engine
