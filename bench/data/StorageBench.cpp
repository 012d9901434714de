// The typed key-value storage: encoding and decoding costs per value type, and what one
// settings change costs with its flush to disk (every setter flushes at once).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/prefs/RateUsData.h"
#include "data/storage/DateTime.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

using Data::DateTime;
using Data::DateTimeKind;
using Data::PrefsStorageProvider_v1;

class TempStore {
public:
    TempStore() {
        _store = std::make_unique<Engine::PreferenceStore>(_folder / "prefs.json");
        // A realistic store: the game's keys and a few dozen others.
        for (int i = 0; i < 40; ++i) _store->SetInt("filler." + std::to_string(i), i);
        _storage = std::make_unique<PrefsStorageProvider_v1>(*_store);
    }
    ~TempStore() {
        _storage.reset();
        _store.reset();
    }
    PrefsStorageProvider_v1& Storage() { return *_storage; }

private:
    Bench::TempFolder _folder;
    std::unique_ptr<Engine::PreferenceStore> _store;
    std::unique_ptr<PrefsStorageProvider_v1> _storage;
};

void BM_DoubleRoundTrip(benchmark::State& state) {
    TempStore temp;
    auto& storage = temp.Storage();
    double value = 0.1;
    for (auto _ : state) {
        storage.SetValue("f64", value);
        benchmark::DoNotOptimize(value = storage.GetValue<double>("f64") + 1e-9);
    }
}
BENCHMARK(BM_DoubleRoundTrip);

void BM_RateUsRecordRoundTrip(benchmark::State& state) {
    TempStore temp;
    auto& storage = temp.Storage();
    const Data::RateUsData record(DateTime::FromParts(2024, 6, 1, 12, 30, 0, DateTimeKind::Utc, 1234567), false);
    for (auto _ : state) {
        storage.SetValue("rate_us_data", record);
        benchmark::DoNotOptimize(storage.GetValue<Data::RateUsData>("rate_us_data"));
    }
}
BENCHMARK(BM_RateUsRecordRoundTrip);

void BM_BoolSettingRead(benchmark::State& state) {
    TempStore temp;
    Data::QuendaPrefsManager prefs(temp.Storage());
    prefs.SetSettingsVibration(true);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.SettingsVibration());
}
BENCHMARK(BM_BoolSettingRead);

// One player toggle: the write and its flush to disk.
void BM_BoolSettingWriteWithFlush(benchmark::State& state) {
    TempStore temp;
    Data::QuendaPrefsManager prefs(temp.Storage());
    bool on = false;
    for (auto _ : state) {
        prefs.SetSettingsZenMode(on);
        on = !on;
    }
}
BENCHMARK(BM_BoolSettingWriteWithFlush)->Unit(benchmark::kMicrosecond);

void BM_DateTimeText(benchmark::State& state) {
    const DateTime value = DateTime::FromParts(2024, 6, 1, 12, 30, 0, DateTimeKind::Utc, 1234567);
    for (auto _ : state) benchmark::DoNotOptimize(DateTime::ParseRoundTrip(value.ToRoundTripString()));
}
BENCHMARK(BM_DateTimeText);

}  // namespace

BENCHMARK_MAIN();
