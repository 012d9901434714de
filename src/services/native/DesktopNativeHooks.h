#pragma once

// What the desktop forms of the native bridges need from the platform layer, handed in
// by start-up (which wires them to the window and display) or by a test. Every hook may
// be left empty; the bridge then does the harmless thing (nothing to minimise, density
// 1, no system colour scheme, no URL opened).
//
//     DesktopNativeHooks hooks;
//     hooks.dispatcher = runtime.DispatcherHandle();
//     hooks.minimizeWindow = [&] { window.Minimize(); };
//     NativeUtil native(hooks);

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/native/NativeDialogResult.h"

namespace Engine {
class MainThreadDispatcher;
}

namespace Tovera::NativeUtils {

// One native message box with two buttons.
struct NativeMessageBox {
    std::string message;
    std::string positiveButton;
    std::string negativeButton;
    bool canceledOnTouchOutside = true;
};

struct DesktopNativeHooks {
    // Answers of platform threads are posted here; without one, to the main-thread queue
    // of the engine runtime current when the dialog or request is made; with neither
    // (tools without an engine), they are delivered at once.
    std::shared_ptr<Engine::MainThreadDispatcher> dispatcher;

    std::function<void()> minimizeWindow;
    // Shows the box and calls answer exactly once, from any thread, with Positive,
    // Negative or Cancelled (closed, Escape, or a touch outside when allowed).
    std::function<void(const NativeMessageBox& box, std::function<void(NativeDialogResult)> answer)> showMessageBox;
    // Pixels per density-independent unit of the display the game is on.
    std::function<float()> displayDensity;
    // The screen (the game's drawable area) in pixels.
    std::function<void(int& width, int& height)> screenSizePixels;
    // The desktop's colour scheme when it tells one: true dark, false light.
    std::function<std::optional<bool>()> systemDarkTheme;
    // Whether the desktop asks for high contrast.
    std::function<bool()> systemHighContrast;
    // Returns false when no browser could be started.
    std::function<bool(const std::string& url)> openUrl;
    // A phone browser's vibration: whether the device has it (asked once), and a buzz.
    // Unset, there is none (the desktop), and the vibration setting stays hidden.
    std::function<bool()> hasVibrator;
    std::function<void(std::int64_t milliseconds)> vibrate;

    // Build setting: whether the game offers following the system's dark theme. Unset,
    // it is offered exactly when the desktop reports a colour scheme.
    std::optional<bool> darkThemeAvailable;
    // The store page that the rate-us flow opens.
    std::string storePageUrl;
};

}  // namespace Tovera::NativeUtils
