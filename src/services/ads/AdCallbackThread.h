#pragma once

// A thread of its own on which the house-advert SDK delivers its callbacks, as a real
// ad SDK does from its threads: work posted here runs in order, off the main thread.
// WaitUntilIdle lets a test (or shut-down) wait until everything posted so far has run.
//
//     AdCallbackThread thread;
//     thread.Post([] { listener->OnInterstitialLoaded(false); });
//     thread.WaitUntilIdle();
//
// The destructor runs what is still queued, then joins.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Ads {

class AdCallbackThread {
public:
    AdCallbackThread();
    ~AdCallbackThread();
    AdCallbackThread(const AdCallbackThread&) = delete;
    AdCallbackThread& operator=(const AdCallbackThread&) = delete;

    // Thread-safe; empty work is ignored.
    void Post(std::function<void()> work);
    // Blocks until every task posted before the call has run. Not from the thread itself.
    void WaitUntilIdle();
    std::thread::id Id() const { return _thread.get_id(); }

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;  // last: starts once the rest is ready
};

}  // namespace Ads
