#include "services/native/ApplicationUtils_Desktop.h"

#include <utility>

#include "services/native/NativeDialogBuilder_Desktop.h"

namespace Tovera::NativeUtils {

ApplicationUtils_Desktop::ApplicationUtils_Desktop(DesktopNativeHooks hooks) : _hooks(std::move(hooks)) {}

std::optional<bool> ApplicationUtils_Desktop::SystemScheme() const {
    if (!_hooks.systemDarkTheme) return std::nullopt;
    return _hooks.systemDarkTheme();
}

bool ApplicationUtils_Desktop::DarkThemeAvailable() {
    // The first answer is kept, so a scheme that appears later does not change it. An explicit
    // build setting wins, even when it is false.
    if (!_darkThemeAvailable)
        _darkThemeAvailable = _hooks.darkThemeAvailable ? *_hooks.darkThemeAvailable : SystemScheme().has_value();
    return *_darkThemeAvailable;
}

std::future<bool> ApplicationUtils_Desktop::GetNotificationsEnabledAsync() {
    std::promise<bool> answer;
    // The future is ready before it is returned, so get() never blocks.
    answer.set_value(true);
    return answer.get_future();
}

std::unique_ptr<INativeDialogBuilder> ApplicationUtils_Desktop::CreateNativeDialog() {
    return std::make_unique<NativeDialogBuilder_Desktop>(_hooks);
}

void ApplicationUtils_Desktop::MoveBack() {
    if (_hooks.minimizeWindow) _hooks.minimizeWindow();
}

bool ApplicationUtils_Desktop::HasVibrator() {
    if (!_hasVibrator) _hasVibrator = _hooks.hasVibrator && _hooks.hasVibrator();
    return *_hasVibrator;
}

void ApplicationUtils_Desktop::Vibrate(std::int64_t milliseconds) {
    if (HasVibrator() && _hooks.vibrate && milliseconds > 0) _hooks.vibrate(milliseconds);
}

bool ApplicationUtils_Desktop::GetSystemDarkThemeEnabled() { return SystemScheme().value_or(false); }

bool ApplicationUtils_Desktop::GetSystemHighContrastEnabled() { return _hooks.systemHighContrast && _hooks.systemHighContrast(); }

}  // namespace Tovera::NativeUtils
