#pragma once

// The process-wide native bridges. Start-up hands in the platform hooks once; until it
// does (tools, tests), first use builds the desktop forms with no hooks, which do the
// harmless thing. Tests may install recording fakes instead.
//
//     Tovera::NativeUtils::NativeUtil::Initialize(hooks);
//     if (NativeUtil::Application().HasVibrator()) ...
//     NativeUtil::StatusBar().SetShown(true);
//
// Main thread only. The bridges live for the rest of the process; Initialize and Install
// replace them, so call them before anything keeps a reference to a bridge.

#include <memory>

#include "services/native/DesktopNativeHooks.h"
#include "services/native/IApplicationUtils.h"
#include "services/native/IScreenUtils.h"
#include "services/native/IStatusBarUtils.h"

namespace Tovera::NativeUtils {

class NativeUtil {
public:
    NativeUtil() = delete;

    static IApplicationUtils& Application();
    static IStatusBarUtils& StatusBar();
    static IScreenUtils& Screen();

    // Replaces the three bridges with desktop forms over these hooks.
    static void Initialize(const DesktopNativeHooks& hooks);
    // The hooks the bridges were built with (empty before Initialize).
    static const DesktopNativeHooks& Hooks();

    // Puts other implementations in place; a null argument keeps the current bridge.
    static void Install(std::unique_ptr<IApplicationUtils> application, std::unique_ptr<IStatusBarUtils> statusBar,
                        std::unique_ptr<IScreenUtils> screen);
};

}  // namespace Tovera::NativeUtils
