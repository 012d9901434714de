/*
 * Checks the queue that carries work from any thread to the one that runs it. Post adds work, and
 * RunPending runs what was queued when it began and returns how many items it took; a Runtime does
 * this in its Tick. Work posted during a run waits for the next one, and a failing item does not
 * stop those after it.
 */
#include "engine/time/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/support/CallLog.h"

namespace {

TEST(MainThreadDispatcher, RunsWorkFromManyThreadsInTheOrderEachPosted) {
    Engine::MainThreadDispatcher dispatcher;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // t and i are copied, since the loop has moved on by the time the work runs. Posting
            // threads never touch seen; only RunPending on this thread fills it, so it needs no
            // lock.
            for (int i = 0; i < kEach; ++i) dispatcher.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(dispatcher.PendingCount(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(dispatcher.RunPending(), static_cast<std::size_t>(kThreads * kEach));
    // Order is promised per posting thread only. Items of different threads may interleave, so
    // each thread's numbers are checked apart.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST(MainThreadDispatcher, WorkPostedWhileRunningWaitsForTheNextFrame) {
    Engine::Runtime runtime;
    std::vector<std::string> calls;
    auto& dispatcher = runtime.GetDispatcher();
    dispatcher.Post([&] {
        calls.push_back("first");
        dispatcher.Post([&] { calls.push_back("re-posted"); });
        EXPECT_EQ(dispatcher.RunPending(), 0u);  // no nested run of the same batch
    });
    dispatcher.Post([&] { calls.push_back("second"); });
    runtime.Tick(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    runtime.Tick(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "re-posted"}));
}

TEST(MainThreadDispatcher, FailingWorkIsLoggedAndTheRestRuns) {
    EngineTest::LogCapture log;
    Engine::MainThreadDispatcher dispatcher;
    int ran = 0;
    dispatcher.Post([] { throw std::runtime_error("network gone"); });
    dispatcher.Post([&] { ++ran; });
    dispatcher.Post([] { throw 42; });  // not a std::exception
    dispatcher.Post([&] { ++ran; });
    dispatcher.Post(nullptr);
    // Five posts but four runs: the two failures count as run, the null one is not queued.
    EXPECT_EQ(dispatcher.RunPending(), 4u);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains("Posted main-thread work failed: network gone"));
    EXPECT_TRUE(log.Contains("unknown type"));
    // The queue still works afterwards.
    dispatcher.Post([&] { ++ran; });
    EXPECT_EQ(dispatcher.RunPending(), 1u);
    EXPECT_EQ(ran, 3);
}

TEST(MainThreadDispatcher, HandleOutlivesItsRuntime) {
    std::shared_ptr<Engine::MainThreadDispatcher> handle;
    {
        Engine::Runtime runtime;
        handle = runtime.DispatcherHandle();
    }
    // The shared handle keeps the queue alive after its runtime is gone. The work is still
    // accepted and counted, though no Tick is left to run it.
    handle->Post([] {});  // a late callback from another thread must not crash
    EXPECT_EQ(handle->PendingCount(), 1u);
}

}  // namespace
