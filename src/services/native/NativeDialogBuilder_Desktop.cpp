#include "services/native/NativeDialogBuilder_Desktop.h"

#include <atomic>
#include <memory>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/time/MainThreadDispatcher.h"

namespace Tovera::NativeUtils {

namespace {

// The main thread's queue as seen by the thread making the builder: the hooks' own, or
// else the running engine's, so a platform answer never runs on the platform's thread.
std::shared_ptr<Engine::MainThreadDispatcher> MainThreadOf(const DesktopNativeHooks& hooks) {
    if (hooks.dispatcher) return hooks.dispatcher;
    if (auto* runtime = Engine::Runtime::CurrentOrNull()) return runtime->DispatcherHandle();
    return nullptr;
}

}  // namespace

NativeDialogBuilder_Desktop::NativeDialogBuilder_Desktop(DesktopNativeHooks hooks)
    : _hooks(std::move(hooks)), _dispatcher(MainThreadOf(_hooks)) {}

INativeDialogBuilder& NativeDialogBuilder_Desktop::SetMessage(const std::string& text) {
    _box.message = text;
    return *this;
}

INativeDialogBuilder& NativeDialogBuilder_Desktop::SetPositiveButton(const std::string& text) {
    _box.positiveButton = text;
    return *this;
}

INativeDialogBuilder& NativeDialogBuilder_Desktop::SetNegativeButton(const std::string& text) {
    _box.negativeButton = text;
    return *this;
}

INativeDialogBuilder& NativeDialogBuilder_Desktop::SetCanceledOnTouchOutside(bool value) {
    _box.canceledOnTouchOutside = value;
    return *this;
}

void NativeDialogBuilder_Desktop::Show(Completion onComplete) {
    auto dispatcher = _dispatcher;
    // The answer callback owns everything it needs, so it stays valid however long the
    // box is open and whichever thread answers. A platform that answers twice is heard once.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    auto answer = [dispatcher, answered, onComplete = std::move(onComplete)](NativeDialogResult result) {
        if (answered->exchange(true)) return;
        if (!onComplete) return;
        if (result == NativeDialogResult::Neutral) result = NativeDialogResult::Cancelled;
        if (dispatcher) dispatcher->Post([onComplete, result] { onComplete(result); });
        else onComplete(result);
    };
    if (!_hooks.showMessageBox) {
        // No way to ask: the question counts as dismissed.
        answer(NativeDialogResult::Cancelled);
        return;
    }
    _hooks.showMessageBox(_box, std::move(answer));
}

}  // namespace Tovera::NativeUtils
