#include "services/native/NativeDialogBuilder_Desktop.h"

#include <atomic>
#include <memory>
#include <utility>

#include "engine/time/MainThreadDispatcher.h"

namespace Tovera::NativeUtils {

NativeDialogBuilder_Desktop::NativeDialogBuilder_Desktop(DesktopNativeHooks hooks) : _hooks(std::move(hooks)) {}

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
    auto dispatcher = _hooks.dispatcher;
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
