#pragma once

// The line for every other win: "trends.default". It always applies.

#include "gameplay/trends/ITrend.h"

namespace Game::Trends {

class DefaultTrend final : public ITrend {
public:
    static constexpr const char* Key = "trends.default";

    bool TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                    std::string& text) const override;
};

}  // namespace Game::Trends
