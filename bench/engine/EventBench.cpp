// Cost of multicast notifications: raising to a number of listeners (every cell change
// and stopwatch report goes through one), and the subscribe/unsubscribe pair that a
// window controller does on each activation.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Event.h"

namespace {

void BM_EventRaise(benchmark::State& state) {
    Engine::Event<int> event;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) event.Add([&sum](int v) { sum += v; });
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);

struct Listener {
    long sum = 0;
    void OnValue(int v) { sum += v; }
};

// Adds one member listener next to range(0) others and removes it again.
void BM_EventAddRemoveMember(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Listener> others(static_cast<std::size_t>(state.range(0)));
    for (Listener& l : others) event.Add(&l, &Listener::OnValue);
    Listener mine;
    for (auto _ : state) {
        event.Add(&mine, &Listener::OnValue);
        event.Remove(&mine, &Listener::OnValue);
    }
    benchmark::DoNotOptimize(mine.sum);
}
BENCHMARK(BM_EventAddRemoveMember)->Arg(0)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
