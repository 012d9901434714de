#pragma once

// A game that went very fast, fast (up to five minutes) or slowly (half an hour or
// more); anything between makes no remark. Very fast is 70 seconds at Easy and two
// minutes at the other difficulties.

#include "gameplay/trends/ITrend.h"

namespace Game::Trends {

class TimeTrend final : public ITrend {
public:
    static constexpr const char* VeryFastKey = "trends.time.very_fast";
    static constexpr const char* FastKey = "trends.time.fast";
    static constexpr const char* SlowKey = "trends.time.slow";
    static constexpr float FastLimit = 300.0f;
    static constexpr float SlowLimit = 1800.0f;

    bool TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                    std::string& text) const override;
};

}  // namespace Game::Trends
