// Costs of the field view's hot paths: laying out the next game on a field whose cells
// are pooled (the start of every game), and building the win wave.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/SettingsProvider.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/field/FieldViewSettingsSO.h"
#include "services/native/NativeUtil.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace {

struct FieldBench {
    explicit FieldBench(int side)
        : folder(std::filesystem::temp_directory_path() / "quenda-field-bench"),
          store((std::filesystem::create_directories(folder), folder / "prefs.json")),
          themesProvider(ColorThemes::QuendaThemesProvider::FromResource()),
          themes(themesProvider),
          viewSettings(Game::Field::FieldViewSettingsSO::FromResource().settings),
          ui(runtime) {
        storage = std::make_unique<Data::PrefsStorageProvider_v1>(store);
        prefs = std::make_unique<Data::QuendaPrefsManager>(*storage);
        settings = std::make_unique<Data::SettingsProvider>(*prefs, native.Application());
        settings->SetHighlightMistakes(true);
        themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
        Engine::Screen::Set(400, 800, 1.0f);
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::ServiceScope>()->Provide(&themes);
        auto* field = Engine::GameObject::Create("Field", canvas);
        Engine::UI::RectTransform::Of(*field).Set(Engine::UI::AnchorPreset::Center, {380, 380});
        view = field->AddComponent<Game::Field::FieldView>();
        view->SetServices(settings.get(), &themes);
        std::vector<int> numbers;
        numbers.reserve(static_cast<std::size_t>(side) * side);
        for (int i = 0; i < side * side; ++i) numbers.push_back(i % side + 1);
        model = std::make_unique<Game::Field::FieldModel>(
            Game::Hints::HintConfig{}, Game::Levels::LevelConfig(1, Game::Levels::GameDifficulty::Easy, side, side, numbers), 0);
        view->Initialize(viewSettings, *model);
    }
    ~FieldBench() {
        view->Uninitialize();
        Engine::Screen::Reset();
    }

    std::filesystem::path folder;
    Engine::PreferenceStore store;
    ColorThemes::QuendaThemesProvider themesProvider;
    ColorThemes::QuendaThemesManager themes;
    Game::Field::FieldView::Settings viewSettings;
    Tovera::NativeUtils::NativeUtil native;
    std::unique_ptr<Data::PrefsStorageProvider_v1> storage;
    std::unique_ptr<Data::QuendaPrefsManager> prefs;
    std::unique_ptr<Data::SettingsProvider> settings;
    Engine::Runtime runtime;
    Engine::UI::UiSystem ui;
    // Not owned: the view is a component of the "Field" object, so nothing here deletes it.
    Game::Field::FieldView* view = nullptr;
    std::unique_ptr<Game::Field::FieldModel> model;
};

void BM_NextGameOnPooledCells(benchmark::State& state) {
    FieldBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) bench.view->Initialize(bench.viewSettings, *bench.model);
    // Items are cells, so Arg(9) counts 81 per pass.
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_NextGameOnPooledCells)->Arg(5)->Arg(9)->Arg(15);

void BM_WinWave(benchmark::State& state) {
    FieldBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.view->PlayWinAnimation(0));
        // The runtime is never ticked here, so no wave would finish by itself; without this,
        // tweens would pile up from pass to pass. The cost of killing them is included in the
        // time.
        bench.runtime.GetTweens().KillAll();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_WinWave)->Arg(9)->Arg(15);

}  // namespace

BENCHMARK_MAIN();
