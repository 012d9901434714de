#pragma once

// Device functions the engine does not offer: the system's dark theme, the notification
// permission, vibration, sending the game to the background and native dialogs. Reached
// through NativeUtil::Application() of the bridges handed down; main thread only.

#include <cstdint>
#include <future>
#include <memory>

#include "services/native/INativeDialogBuilder.h"

namespace Tovera::NativeUtils {

class IApplicationUtils {
public:
    virtual ~IApplicationUtils() = default;

    // Whether the platform has a system dark theme at all; asked once per instance.
    virtual bool DarkThemeAvailable() = 0;
    virtual std::future<bool> GetNotificationsEnabledAsync() = 0;
    virtual std::unique_ptr<INativeDialogBuilder> CreateNativeDialog() = 0;
    // Sends the game to the background (the main menu's back key).
    virtual void MoveBack() = 0;
    virtual bool HasVibrator() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual bool GetSystemDarkThemeEnabled() = 0;
    // Whether the system asks for high contrast; a platform that cannot tell never does.
    virtual bool GetSystemHighContrastEnabled() { return false; }
};

}  // namespace Tovera::NativeUtils
