// One frame of the interface at the size of a big puzzle: a 15 x 15 grid of rounded,
// numbered cells with a colour tween running on every cell, on one cell (a shading, a
// blink) or on none, updated and drawn offscreen; and the animated ones, and the win
// wave passing over the field ring by ring, in a real window
// when there is a display (DISPLAY set: an X server, Xvfb will do), run as the window
// loop runs them (only what changed is drawn again), where the CPU counted is the whole
// process's, the GL driver's threads included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/AppHost.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// How the animation runs: a colour tween looping on the first cells, or the win wave:
// rings of cells around a corner start one after another, as the field's win does, and
// the wave starts again when it has passed.
enum class Motion { FirstCells, WinWave };

void BuildField(Runtime& runtime, int side, int animated, Motion motion = Motion::FirstCells) {
    SequencePtr wave = motion == Motion::WinWave ? runtime.GetTweens().CreateSequence() : nullptr;
    auto* root = GameObject::Create(runtime, "canvas");
    root->AddComponent<Canvas>();
    auto* field = GameObject::Create("field", root);
    RectTransform::Of(*field).Set(AnchorPreset::Center, {side * 26.0f, side * 26.0f});
    auto* grid = field->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, side);
    grid->SetCellSize({25, 25});
    grid->SetSpacing({1, 1});
    for (int i = 0; i < side * side; ++i) {
        auto* cell = GameObject::Create("cell" + std::to_string(i), field);
        auto* image = cell->AddComponent<Image>();
        image->SetRadius(5);
        image->SetColor(Color::White());
        auto* number = GameObject::Create("number", cell);
        RectTransform::Of(*number).Set(AnchorPreset::StretchAll);
        auto* label = number->AddComponent<Label>(std::to_string(i % side + 1));
        label->SetBold(true);
        label->SetFontSize(14);
        label->SetAlignment(Alignment::MiddleCenter);
        if (wave) {
            WeakRef<Image> ref(image);
            const int ring = std::max(i / side, i % side);
            auto tween = runtime.GetTweens().To<Color>([ref] { return ref ? ref->GetColor() : Color(); },
                                                       [ref](const Color& c) {
                                                           if (ref) ref->SetColor(c);
                                                       },
                                                       Color::FromBytes(0xC9, 0xCE, 0xD6), 0.275f);
            tween->SetLoops(2, LoopType::Yoyo);
            wave->Insert(std::max(0.0f, ring / 9.0f * 1.1f - 0.165f), tween);
        } else if (i < animated) {
            WeakRef<Image> ref(image);
            runtime.GetTweens()
                .To<Color>([ref] { return ref ? ref->GetColor() : Color(); },
                           [ref](const Color& c) {
                               if (ref) ref->SetColor(c);
                           },
                           Color::FromBytes(0xC9, 0xCE, 0xD6), 0.5f)
                ->SetLoops(-1, LoopType::Yoyo)
                .SetLink(cell);
        }
    }
    if (wave) wave->SetLoops(-1);
}

void UiFrame(benchmark::State& state, int animated, bool window = false, Motion motion = Motion::FirstCells) {
    AppHostOptions options;
    options.headless = !window;
    options.width = 412;
    options.height = 860;
    options.density = 1.0f;
    AppHost host(options);
    host.GetRuntime().GetTweens().SetCapacity(300, 50);
    BuildField(host.GetRuntime(), 15, animated, motion);
    for (int i = 0; i < 5; ++i) host.Step();  // warm: textures, text bitmaps, tweens started
    for (auto _ : state) {
        if (!window) {
            host.Step();
            continue;
        }
        host.GetEvents().BeginFrame();
        host.GetRuntime().Tick(1.0f / 60);
        host.DrawIfChanged();
    }
    state.counters["draw_calls"] = host.GetRenderer().DrawCallCount();
}

constexpr int EveryCell = 15 * 15;

void BM_Frame15x15WithTweens(benchmark::State& state) { UiFrame(state, EveryCell); }
void BM_Frame15x15OneCellAnimating(benchmark::State& state) { UiFrame(state, 1); }
void BM_Frame15x15Static(benchmark::State& state) { UiFrame(state, 0); }
void BM_Frame15x15WithTweensInWindow(benchmark::State& state) { UiFrame(state, EveryCell, true); }
void BM_Frame15x15OneCellAnimatingInWindow(benchmark::State& state) { UiFrame(state, 1, true); }
void BM_Frame15x15WinWaveInWindow(benchmark::State& state) { UiFrame(state, 0, true, Motion::WinWave); }

BENCHMARK(BM_Frame15x15WithTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame15x15OneCellAnimating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame15x15Static)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") && AppHost::DisplayAvailable()) {
        benchmark::RegisterBenchmark("BM_Frame15x15WithTweensInWindow", BM_Frame15x15WithTweensInWindow)
            ->Unit(benchmark::kMicrosecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark("BM_Frame15x15OneCellAnimatingInWindow", BM_Frame15x15OneCellAnimatingInWindow)
            ->Unit(benchmark::kMicrosecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark("BM_Frame15x15WinWaveInWindow", BM_Frame15x15WinWaveInWindow)
            ->Unit(benchmark::kMicrosecond)
            ->MeasureProcessCPUTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
