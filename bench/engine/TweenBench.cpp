// Cost of one frame of the engine runtime: playing many tweens and sequences, and
// calling many components' Update.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

// Endless yoyo tweens, so every frame moves every one of them.
void BM_TweenUpdate(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& tweens = runtime.GetTweens();
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    for (float& v : values)
        tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
            ->SetEase(Engine::Ease::OutCubic)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenUpdate)->Arg(100)->Arg(1000)->Arg(10000);

// The shape of the win-screen show: a sequence of fades and punches, looping.
void BM_SequenceUpdate(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& tweens = runtime.GetTweens();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count * 3, 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i * 3];
        auto seq = tweens.CreateSequence();
        seq->Append(tweens.To<float>([v] { return v[0]; }, [v](float x) { v[0] = x; }, 0.0f, 0.4f));
        seq->AppendInterval(0.1f);
        seq->Append(tweens.Punch<float>([v] { return v[1]; }, [v](float x) { v[1] = x; }, 0.25f, 0.5f, 2, 1.0f));
        seq->Join(tweens.To<float>([v] { return v[2]; }, [v](float x) { v[2] = x; }, 0.0f, 0.4f));
        seq->AppendCallback([] {});
        seq->SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SequenceUpdate)->Arg(50)->Arg(500);

class Spinner : public Engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

// A whole frame over a tree of objects with one updating component each.
void BM_FrameWithComponents(benchmark::State& state) {
    Engine::Runtime runtime;
    auto* root = Engine::GameObject::Create("Root");
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("Item", root)->AddComponent<Spinner>();
    for (auto _ : state) runtime.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
