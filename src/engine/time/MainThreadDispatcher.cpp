/*
 * Splits waiting work from the batch being run: Post appends to one vector under the mutex, and
 * RunPending swaps it with the other and runs the tasks with the mutex free, so a task can post
 * more work without deadlock.
 */
#include "engine/time/MainThreadDispatcher.h"

#include <exception>

#include "engine/core/Log.h"

namespace Engine {

void MainThreadDispatcher::Post(Work work) {
    if (!work) return;
    Work wake;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        // Copied under the lock and called outside it, so the handler may itself use the
        // dispatcher.
        wake = _wake;
    }
    if (wake) wake();
}

void MainThreadDispatcher::SetWakeHandler(Work wake) {
    std::lock_guard lock(_mutex);
    _wake = std::move(wake);
}

std::size_t MainThreadDispatcher::RunPending() {
    if (_isRunning) return 0;
    {
        std::lock_guard lock(_mutex);
        if (_queue.empty()) return 0;
        _running.swap(_queue);
    }
    const std::size_t count = _running.size();
    _isRunning = true;
    for (Work& work : _running) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("Posted main-thread work failed: {0}", e.what());
        } catch (...) {
            // Anything else thrown must not lose the rest of the batch or jam the queue.
            Log::Error("Posted main-thread work failed with an exception of unknown type.");
        }
    }
    // Clearing keeps the capacity, which the next swap hands over to the queue.
    _running.clear();
    _isRunning = false;
    return count;
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

}  // namespace Engine
