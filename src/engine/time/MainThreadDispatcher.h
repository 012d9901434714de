#pragma once

// Hands work from any thread to the main thread: Post() may be called from anywhere,
// and the runtime runs everything posted at the start of its next frame, in the order
// posted. The stand-in for the main thread's synchronisation context that asynchronous
// start-up steps and callbacks from platform threads resume on.
//
//     auto dispatcher = Runtime::Current().DispatcherHandle();   // capture on the main thread
//     std::thread([dispatcher] { ...; dispatcher->Post([] { /* main thread */ }); }).detach();
//
// Work posted while the queue runs waits for the next frame, so a task that re-posts
// itself cannot starve the frame. A task that throws is logged and the rest still run.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadDispatcher {
public:
    using Work = std::function<void()>;

    // Thread-safe. Empty work is ignored.
    void Post(Work work);

    // Runs the work posted before this call; returns how many tasks ran. Main thread only.
    std::size_t RunPending();

    // Thread-safe count of tasks waiting.
    std::size_t PendingCount() const;

    // Called (on the posting thread) after every Post, so a main loop asleep in its
    // event wait wakes for the work; empty for none.
    void SetWakeHandler(Work wake);

private:
    mutable std::mutex _mutex;
    std::vector<Work> _queue;
    Work _wake;
    std::vector<Work> _running;  // reused between frames so running allocates nothing
    bool _isRunning = false;     // a task that calls RunPending must not rerun the batch
};

}  // namespace Engine
