/*
 * Keeps one process-wide set of platform bridges together with the hooks they are built over. Each
 * getter returns the bridge in its slot, building the desktop form first if the slot is empty;
 * Initialize fills all three slots from new hooks, and Install swaps in ready-made bridges. They
 * all work on the one Bridges object from State(), without locking.
 */
#include "services/native/NativeUtil.h"

#include <utility>

#include "services/native/ApplicationUtils_Desktop.h"
#include "services/native/ScreenUtils_Desktop.h"
#include "services/native/StatusBarUtils_Desktop.h"

namespace Tovera::NativeUtils {

namespace {

struct Bridges {
    DesktopNativeHooks hooks;
    std::unique_ptr<IApplicationUtils> application;
    std::unique_ptr<IStatusBarUtils> statusBar;
    std::unique_ptr<IScreenUtils> screen;
};

Bridges& State() {
    // Never destroyed: other process-wide services may still use a bridge at exit.
    static auto* state = new Bridges();
    return *state;
}

}  // namespace

IApplicationUtils& NativeUtil::Application() {
    auto& state = State();
    if (!state.application) state.application = std::make_unique<ApplicationUtils_Desktop>(state.hooks);
    return *state.application;
}

IStatusBarUtils& NativeUtil::StatusBar() {
    auto& state = State();
    if (!state.statusBar) state.statusBar = std::make_unique<StatusBarUtils_Desktop>();
    return *state.statusBar;
}

IScreenUtils& NativeUtil::Screen() {
    auto& state = State();
    if (!state.screen) state.screen = std::make_unique<ScreenUtils_Desktop>(state.hooks);
    return *state.screen;
}

// Replacing a bridge destroys the old object: references to it dangle, and handlers added to the
// old status bar's StateChanged go with it.
void NativeUtil::Initialize(const DesktopNativeHooks& hooks) {
    auto& state = State();
    state.hooks = hooks;
    state.application = std::make_unique<ApplicationUtils_Desktop>(hooks);
    state.statusBar = std::make_unique<StatusBarUtils_Desktop>();
    state.screen = std::make_unique<ScreenUtils_Desktop>(hooks);
}

const DesktopNativeHooks& NativeUtil::Hooks() { return State().hooks; }

// The stored hooks stay as they were, and a later Initialize overwrites what is put in place here.
void NativeUtil::Install(std::unique_ptr<IApplicationUtils> application, std::unique_ptr<IStatusBarUtils> statusBar,
                         std::unique_ptr<IScreenUtils> screen) {
    auto& state = State();
    if (application) state.application = std::move(application);
    if (statusBar) state.statusBar = std::move(statusBar);
    if (screen) state.screen = std::move(screen);
}

}  // namespace Tovera::NativeUtils
