#include "data/prefs/RateUsData.h"

#include <nlohmann/json.hpp>

namespace Data {

namespace {

template <class Json>
void WriteJson(Json& json, const RateUsData& value) {
    json = Json::object();
    json["last_time"] = value.LastTime;
    json["last_result"] = value.LastResult;
}

template <class Json>
void ReadJson(const Json& json, RateUsData& value) {
    // Both members are read before value is assigned, so an exception from at() or get() leaves it
    // unchanged. The constructor turns a time stored with an offset back into UTC.
    value = RateUsData(json.at("last_time").template get<DateTime>(), json.at("last_result").template get<bool>());
}

}  // namespace

RateUsData::RateUsData() : LastTime(0, DateTimeKind::Utc) {}

RateUsData::RateUsData(DateTime lastTime, bool lastResult) : LastTime(lastTime.ToUniversalTime()), LastResult(lastResult) {}

RateUsData::RateUsData(bool lastResult) : RateUsData(DateTime::UtcNow(), lastResult) {}

void to_json(nlohmann::json& json, const RateUsData& value) { WriteJson(json, value); }
void from_json(const nlohmann::json& json, RateUsData& value) { ReadJson(json, value); }
void to_json(nlohmann::ordered_json& json, const RateUsData& value) { WriteJson(json, value); }
void from_json(const nlohmann::ordered_json& json, RateUsData& value) { ReadJson(json, value); }

}  // namespace Data
