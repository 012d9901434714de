#include "services/native/RateUsProvider_Desktop.h"

#include <stdexcept>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/time/MainThreadDispatcher.h"

namespace Tovera::RateUs {

RateUsProvider_Desktop::RateUsProvider_Desktop(NativeUtils::DesktopNativeHooks hooks) : _hooks(std::move(hooks)) {}

void RateUsProvider_Desktop::RequestDialog(Completion onComplete) {
    std::exception_ptr error;
    if (_hooks.storePageUrl.empty()) {
        error = std::make_exception_ptr(std::runtime_error("No store page address is configured"));
    } else if (!_hooks.openUrl || !_hooks.openUrl(_hooks.storePageUrl)) {
        error = std::make_exception_ptr(std::runtime_error("Cannot open the store page " + _hooks.storePageUrl));
    }
    if (!onComplete) return;
    // Posted even though it is known now, so callers see the same order as on a phone:
    // the answer arrives after RequestDialog has returned. Without a dispatcher of the
    // hooks, the running engine's main-thread queue takes it.
    auto dispatcher = _hooks.dispatcher;
    auto* runtime = Engine::Runtime::CurrentOrNull();
    if (!dispatcher && runtime) dispatcher = runtime->DispatcherHandle();
    if (dispatcher) dispatcher->Post([onComplete = std::move(onComplete), error] { onComplete(error); });
    else onComplete(error);
}

}  // namespace Tovera::RateUs
