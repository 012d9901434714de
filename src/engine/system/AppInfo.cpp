/*
 * Keeps the platform's URL opener and the reachability flag in one process-wide state object
 * shared by the static methods. A mutex guards the opener and the flag is atomic, so different
 * threads may set and read them. OpenURL picks up the current handler under the lock but runs it
 * after letting go.
 */
#include "engine/system/AppInfo.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"

#ifndef QUENDA_VERSION
#error "QUENDA_VERSION must be defined by the build"
#endif

namespace Engine {
namespace {

struct AppState {
    std::mutex mutex;
    std::shared_ptr<const AppInfo::OpenUrlHandler> openUrl;
    std::atomic<bool> reachable{true};
};

// Made on first use and never deleted, so it still exists for code that runs during static
// destruction.
AppState& State() {
    static AppState* state = new AppState();
    return *state;
}

}  // namespace

std::string_view AppInfo::Version() { return QUENDA_VERSION; }

void AppInfo::OpenURL(std::string_view url) {
    if (url.empty()) {
        Log::Warning("OpenURL called with an empty address; nothing opened.");
        return;
    }
    // Sharing ownership keeps the handler alive if another thread replaces it during the call.
    std::shared_ptr<const OpenUrlHandler> handler;
    {
        AppState& state = State();
        std::lock_guard lock(state.mutex);
        handler = state.openUrl;
    }
    if (!handler) {
        Log::Information("Open URL: {0}", url);
        return;
    }
    try {
        (*handler)(url);
    } catch (const std::exception& e) {
        Log::Error("Cannot open URL {0}. Exception: {1}", url, e.what());
    } catch (...) {
        Log::Error("Cannot open URL {0}.", url);
    }
}

void AppInfo::SetOpenUrlHandler(OpenUrlHandler handler) {
    auto shared = handler ? std::make_shared<const OpenUrlHandler>(std::move(handler)) : nullptr;
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.openUrl = std::move(shared);
}

bool AppInfo::IsInternetReachable() { return State().reachable.load(); }

void AppInfo::SetInternetReachable(bool reachable) { State().reachable.store(reachable); }

}  // namespace Engine
