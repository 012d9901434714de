#pragma once

// The player's last answer to the rate-us question: when it was given (always held in
// UTC) and whether the player agreed and the store's review flow completed. Stored by
// the preferences as the JSON object {"last_time":"<round-trip date>Z","last_result":b}.
//
//     prefs.SetRateUsData(RateUsData(false));   // declined just now

#include <nlohmann/json_fwd.hpp>

#include "data/storage/DateTime.h"

namespace Data {

struct RateUsData {
    DateTime LastTime;
    bool LastResult = false;

    // 0001-01-01T00:00:00Z, declined: the zero value the storage reads when asked to.
    RateUsData();
    // The time is converted to UTC (a value of unspecified kind is taken as local time).
    RateUsData(DateTime lastTime, bool lastResult);
    // Answered now.
    explicit RateUsData(bool lastResult);

    friend bool operator==(const RateUsData&, const RateUsData&) = default;
};

// Both members are required on reading; a missing or mistyped one is a JSON error. The
// ordered form keeps "last_time" before "last_result", as stored.
void to_json(nlohmann::json& json, const RateUsData& value);
void from_json(const nlohmann::json& json, RateUsData& value);
void to_json(nlohmann::ordered_json& json, const RateUsData& value);
void from_json(const nlohmann::ordered_json& json, RateUsData& value);

}  // namespace Data
