#pragma once

// What a phone's browser offers the game beyond a window, reached from the page's own
// script (packaging/web/quenda-phone.js): the safe area around a notch, the back gesture,
// vibration, the share sheet, a puzzle named in the page's address, notifications and
// whether the internet is reachable. Install hands the running host to the page once,
// before the frame loop starts; the page then reports the safe area (at once and after
// every rotation or resize), navigator.onLine (at once and at every change, into
// AppInfo::SetInternetReachable) and each back gesture, which reaches the game as its back key (Escape), so popups close and
// windows are left exactly as with the key. The page keeps one history entry of its own
// above the page, so a back gesture never leaves the game by accident.
//
//     BrowserPhone::Install(host, [&](const std::string& code) { runtime.RaiseOpenRequested(code); });
//     if (BrowserPhone::CanVibrate()) BrowserPhone::Vibrate(20);

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class AppHost;

class BrowserPhone {
public:
    // The longest puzzle code taken from the address; a longer one is no code.
    static constexpr std::size_t MaxCodeLength = 512;

    BrowserPhone() = delete;

    // playRequested hears codes put in the address while the game runs (#play=CODE),
    // on the main loop.
    static void Install(AppHost& host, std::function<void(const std::string& code)> playRequested);
    // The puzzle code the page was opened with (#play=CODE), once: the address loses it,
    // so a reload does not bring the same puzzle again. Empty when there is none, or
    // when what follows play= is not letters and digits (no file is ever named there).
    static std::optional<std::string> TakeStartCode();
    // A value from the address as a code: letters and digits only, at most MaxCodeLength.
    static bool IsCode(const std::string& text);

    static bool CanVibrate();
    static void Vibrate(int milliseconds);
    // The phone's share sheet with this text where the browser has one; false where it
    // has none (the caller copies instead).
    static bool Share(const std::string& text);
    static bool CanShare();

    // Notifications where the browser shows them: Granted, Denied, or Ask (not yet asked).
    enum class NotificationPermission { Unsupported, Ask, Granted, Denied };
    static NotificationPermission NotificationState();
    // The page shows it at fireTime (a local wall-clock time, in the browser's own zone),
    // then every period, for as long as it is alive or its service worker is woken; it
    // asks for the permission, once, at the player's next touch or key when it was never
    // asked. Cancelled by CancelNotifications.
    static void ScheduleNotification(const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                                     std::chrono::seconds period);
    static void CancelNotifications();
};

}  // namespace Engine
