#pragma once

// The very first win of all: "trends.first_win".

#include "gameplay/trends/ITrend.h"

namespace Game::Trends {

class FirstWinTrend final : public ITrend {
public:
    static constexpr const char* Key = "trends.first_win";

    bool TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                    std::string& text) const override;
};

}  // namespace Game::Trends
