#pragma once

// The native bridges: the application's (dark theme, notifications, vibration, dialogs,
// the back key), the status bar's and the screen's. Start-up makes one over the
// platform's hooks and hands it down: the start-up steps and policies get the bridge
// they use as an argument, the windows in WindowServices::native, and the components of
// the tree (the safe area, a one-pixel line, a switch's or a cell's vibration) find it
// in the interface root's ServiceScope. A test makes its own, with recording fakes where
// it looks, and resets nothing.
//
//     Tovera::NativeUtils::NativeUtil native(hooks);
//     if (native.Application().HasVibrator()) ...
//     native.StatusBar().SetShown(true);
//
// Main thread only. The bridges live as long as the object, which must outlive whatever
// was handed one.

#include <memory>

#include "services/native/DesktopNativeHooks.h"
#include "services/native/IApplicationUtils.h"
#include "services/native/IScreenUtils.h"
#include "services/native/IStatusBarUtils.h"

namespace Tovera::NativeUtils {

class NativeUtil {
public:
    // The desktop forms over these hooks; an empty hook does the harmless thing.
    explicit NativeUtil(const DesktopNativeHooks& hooks = {});
    // Other implementations (a test's fakes); a null one is the desktop form without hooks.
    NativeUtil(std::unique_ptr<IApplicationUtils> application, std::unique_ptr<IStatusBarUtils> statusBar = nullptr,
               std::unique_ptr<IScreenUtils> screen = nullptr);
    ~NativeUtil();
    NativeUtil(const NativeUtil&) = delete;
    NativeUtil& operator=(const NativeUtil&) = delete;

    IApplicationUtils& Application() const { return *_application; }
    IStatusBarUtils& StatusBar() const { return *_statusBar; }
    IScreenUtils& Screen() const { return *_screen; }
    // The hooks the desktop forms were built with (empty for a test's fakes).
    const DesktopNativeHooks& Hooks() const { return _hooks; }

private:
    DesktopNativeHooks _hooks;
    std::unique_ptr<IApplicationUtils> _application;
    std::unique_ptr<IStatusBarUtils> _statusBar;
    std::unique_ptr<IScreenUtils> _screen;
};

}  // namespace Tovera::NativeUtils
