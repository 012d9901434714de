// The preference store as the game uses it: every setting change is written and saved
// at once, so Save (temporary file, fsync, rename) is on the path of a settings toggle.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/storage/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

// Times saving, loading and reading a preference file of a chosen size. Fill gives a store
// numbered keys of mixed types, and each benchmark calls it before its loop on a store in a fresh
// temporary folder, so runs share no data.
void Fill(Engine::PreferenceStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        std::string key = "settings.key_" + std::to_string(i);
        // The type follows i % 3, so 10 keys make 4 ints, 3 floats and 3 strings.
        if (i % 3 == 0) store.SetInt(key, i);
        if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) * 0.5f);
        if (i % 3 == 2) store.SetString(key, "{\"LastShowDate\":\"2026-12-23T06:45:01Z\",\"LastResult\":true}");
    }
}

void BM_SetAndSave(benchmark::State& state) {
    Bench::TempFolder folder;
    Engine::PreferenceStore store(folder / "prefs.json");
    Fill(store, static_cast<int>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        // Gives 1, 0, 1 and so on, so each Save has a changed value to write.
        store.SetInt("settings.vibration", ++value & 1);
        store.Save();
    }
}
BENCHMARK(BM_SetAndSave)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    Bench::TempFolder folder;
    {
        // This store is gone before timing starts; the loop's stores read the file it saved.
        Engine::PreferenceStore store(folder / "prefs.json");
        Fill(store, static_cast<int>(state.range(0)));
        store.Save();
    }
    for (auto _ : state) {
        Engine::PreferenceStore store(folder / "prefs.json");
        benchmark::DoNotOptimize(store.HasKey("settings.key_0"));
    }
}
BENCHMARK(BM_Load)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    Bench::TempFolder folder;
    Engine::PreferenceStore store(folder / "prefs.json");
    Fill(store, 50);
    // 24 % 3 is 0, so Fill stored this key as an int.
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("settings.key_24"));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
