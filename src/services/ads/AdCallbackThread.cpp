/*
 * Runs posted work one task at a time, in posting order, on a single worker thread. Post and the
 * destructor change the shared state under _mutex and then signal _wake. Run takes the tasks out
 * and signals _idle, on which WaitUntilIdle sleeps.
 */
#include "services/ads/AdCallbackThread.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace Ads {

AdCallbackThread::AdCallbackThread() : _thread([this] { Run(); }) {}

AdCallbackThread::~AdCallbackThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void AdCallbackThread::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void AdCallbackThread::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void AdCallbackThread::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping, and nothing left to deliver
        auto work = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        // The lock is released while the task runs, so the task may call Post itself; _busy keeps
        // WaitUntilIdle blocked meanwhile, even with an empty queue.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Engine::Log::Error("An advert callback failed. Exception: {0}", e.what());
        }
        lock.lock();
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
}

}  // namespace Ads
