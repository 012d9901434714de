#include "data/migration/MigrationStep2.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "data/storage/DateTime.h"
#include "data/storage/IStorageProvider.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"

namespace Data::User::Migration {

// Once the legacy key is gone there is nothing left to do, so the step may run again
// (killed before its version was recorded) without harm. The version is recorded in the
// user database too, which the step does not otherwise touch.
void MigrationStep2::Execute() {
    MoveLegacyRateUsDate();
    Commit({});
}

void MigrationStep2::MoveLegacyRateUsDate() {
    auto& storage = Storage();
    if (!storage.HasKey(LegacyRateUsDateKey)) return;
    const std::string legacy = storage.GetValue<std::string>(LegacyRateUsDateKey);
    if (legacy.empty()) return;

    try {
        if (const auto problem = Engine::JsonNesting::Problem(legacy)) throw Engine::FormatException(*problem);
        const auto lastTime = nlohmann::json::parse(legacy).get<DateTime>();
        nlohmann::ordered_json record;
        record["last_time"] = lastTime.ToRoundTripString();
        record["last_result"] = false;
        storage.SetValue(RateUsDataKey, record.dump());
    } catch (const std::exception& error) {
        // An unreadable legacy date only loses the rate-us pause; nothing else depends on it.
        Engine::Log::Error("Cannot read the legacy rate-us date \"{0}\", dropping it. Exception: {1}", legacy, error.what());
    }
    storage.DeleteEntry(LegacyRateUsDateKey);
    storage.Flush();
}

}  // namespace Data::User::Migration
