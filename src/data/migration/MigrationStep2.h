#pragma once

// Data version 1 -> 2, preferences only: the legacy "last_rate_us_date" (a JSON date)
// becomes the rate-us record {"last_time":<that date>,"last_result":false}, an earlier
// request counted as declined. A legacy date that does not parse is logged and dropped
// without a record. The legacy key is removed either way and the store flushed; the
// new version is recorded in the user database.

#include "data/migration/QuendaMigrationStepBase.h"

namespace Data::User::Migration {

class MigrationStep2 final : public QuendaMigrationStepBase {
public:
    static constexpr const char* LegacyRateUsDateKey = "last_rate_us_date";
    static constexpr const char* RateUsDataKey = "rate_us_data";

    std::uint64_t NewVersion() const override { return 2; }
    void Execute() override;

private:
    void MoveLegacyRateUsDate();
};

}  // namespace Data::User::Migration
