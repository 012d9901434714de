// Composite formatting on the paths the game takes often: the play-time display each
// second, a number in a log line, and a message with text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

void BM_FormatTime(benchmark::State& state) {
    int seconds = 3725;
    for (auto _ : state) {
        std::string text = Engine::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
        benchmark::DoNotOptimize(text);
        ++seconds;
    }
}
BENCHMARK(BM_FormatTime);

void BM_FormatTimeReusedBuffer(benchmark::State& state) {
    std::string out;
    int seconds = 3725;
    for (auto _ : state) {
        out.clear();
        const Engine::FormatArg args[] = {seconds / 60, seconds % 60};
        Engine::FormatArgsTo(out, "{0:00}:{1:00}", args);
        benchmark::DoNotOptimize(out);
        ++seconds;
    }
}
BENCHMARK(BM_FormatTimeReusedBuffer);

void BM_FormatDoubleShortest(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        std::string text = Engine::Format("{0}", value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatDoubleShortest);

void BM_FormatText(benchmark::State& state) {
    std::string error = "database is locked";
    for (auto _ : state) {
        std::string text = Engine::Format("Cannot vacuum. Exception: {0}", error);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatText);

// A log call with stderr off and no sink: the cost a disabled log line adds.
void BM_LogWithoutSinks(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    for (auto _ : state) Engine::Log::Information("Level {0} started", 42);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LogWithoutSinks);

}  // namespace

BENCHMARK_MAIN();
