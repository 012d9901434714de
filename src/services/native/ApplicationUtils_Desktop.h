#pragma once

// The desktop form of the application utilities, which the browser build shares. A
// desktop has no vibrator, so HasVibrator is false and Vibrate does nothing unless the
// hooks bring one (a phone's browser); MoveBack minimises the window; the
// dark theme follows the build setting and the desktop's colour scheme where it tells
// one; notifications are kept by the game itself, so they are always allowed.

#include "services/native/DesktopNativeHooks.h"
#include "services/native/IApplicationUtils.h"

namespace Tovera::NativeUtils {

class ApplicationUtils_Desktop final : public IApplicationUtils {
public:
    explicit ApplicationUtils_Desktop(DesktopNativeHooks hooks);

    bool DarkThemeAvailable() override;
    std::future<bool> GetNotificationsEnabledAsync() override;
    std::unique_ptr<INativeDialogBuilder> CreateNativeDialog() override;
    void MoveBack() override;
    bool HasVibrator() override;
    void Vibrate(std::int64_t milliseconds) override;
    bool GetSystemDarkThemeEnabled() override;
    bool GetSystemHighContrastEnabled() override;

private:
    std::optional<bool> SystemScheme() const;

    DesktopNativeHooks _hooks;
    std::optional<bool> _darkThemeAvailable;  // asked once per instance
    std::optional<bool> _hasVibrator;         // likewise
};

}  // namespace Tovera::NativeUtils
