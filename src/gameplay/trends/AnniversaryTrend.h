#pragma once

// A round number of wins at one difficulty (10, 50, every hundred up to 999, then
// every thousand): "trends.anniversary" with the number and the difficulty's name.

#include "gameplay/trends/ITrend.h"

namespace Game::Trends {

class AnniversaryTrend final : public ITrend {
public:
    static constexpr const char* Key = "trends.anniversary";

    // Whether that many wins at a difficulty make a milestone.
    static bool IsAnniversary(int winsAtDifficulty);

    bool TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                    std::string& text) const override;
};

}  // namespace Game::Trends
